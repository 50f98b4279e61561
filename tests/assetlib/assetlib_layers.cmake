# The library's rooms stand in layers, each using only those below it; the
# C interface, tessork.h, stands above them all as the contract every room
# implements, and its types may be named anywhere:
#   about/     the about box and the exported variable
#   pictures/  BMP, the platform's picture codec, the canvas it fills
#   archive/   the XQ format: layout, directory, seal pass, handles, packers
#   digest/    MD5, the digest text, digests of open files
#   files/     read-only files, staged output, entry blocks, sparse reads
set(may_stand_at_top tessork.h)
set(may_use_about about)
set(may_use_pictures pictures files)
set(may_use_archive archive digest files)
set(may_use_digest digest files)
set(may_use_files files)
