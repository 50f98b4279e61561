# Run by CPack once the packages' files are staged, before they are packed:
# the layout Debian asks for, which a plain install does not use, and what
# makes two builds of one commit give the same packages.
# - The game goes to /usr/games, where Debian puts games (still found through
#   PATH, and its data is still ../share/calvex/ relative to it).
# - The programs lose the library search path of a plain install: in /usr
#   they find libtessork.so.1 in the system's library folder.
# - The binaries lose the compiler's .comment section, as Debian strips it.
# - Folders get mode 755, files 755 or 644 by their execute bit, whatever
#   the umask of the build.
# - SOURCE_DATE_EPOCH, which CPack stamps every file and archive member
#   with, is the last commit's time when it is not set.
include(${CPACK_CALVEX_SOURCE_DIR}/cmake/FileModes.cmake)
include(${CPACK_CALVEX_SOURCE_DIR}/cmake/SourceDateEpoch.cmake)
calvex_source_date_epoch(${CPACK_CALVEX_SOURCE_DIR} calvex_epoch)
set(ENV{SOURCE_DATE_EPOCH} ${calvex_epoch})

set(staged ${CPACK_TEMPORARY_DIRECTORY})
if(EXISTS "${staged}/game/usr/bin/calvex")
    file(MAKE_DIRECTORY "${staged}/game/usr/games")
    file(RENAME "${staged}/game/usr/bin/calvex" "${staged}/game/usr/games/calvex")
    file(GLOB left_in_bin "${staged}/game/usr/bin/*")
    if(NOT left_in_bin)
        file(REMOVE_RECURSE "${staged}/game/usr/bin")
    endif()
endif()

file(GLOB programs "${staged}/*/usr/bin/*" "${staged}/*/usr/games/*")
file(GLOB libraries "${staged}/*/usr/lib/*/libtessork.so.*")
foreach(program IN LISTS programs)
    file(RPATH_REMOVE FILE ${program})
endforeach()
foreach(binary IN LISTS programs libraries)
    if(NOT IS_SYMLINK ${binary})
        execute_process(COMMAND ${CPACK_CALVEX_OBJCOPY} --remove-section=.comment ${binary}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

calvex_normalise_modes(${staged})
