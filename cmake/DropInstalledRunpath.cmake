# Run by CPack once the packages' files are staged: the programs lose the
# library search path that a plain install gives them, since in /usr/bin
# they find libtessork.so.1 in the system's library folder.
file(GLOB calvex_staged_programs "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/*")
foreach(program IN LISTS calvex_staged_programs)
    file(RPATH_REMOVE FILE ${program})
endforeach()
