# Run by CPack once the packages' files are staged, before they are packed:
# the layout Debian asks for, which a plain install does not use.
# - The game goes to /usr/games, where Debian puts games (still found through
#   PATH, and its data is still ../share/calvex/ relative to it).
# - The programs lose the library search path of a plain install: in /usr
#   they find libtessork.so.1 in the system's library folder.
set(calvex_staged_game "${CPACK_TEMPORARY_DIRECTORY}/game/usr/bin/calvex")
if(EXISTS "${calvex_staged_game}")
    file(MAKE_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/game/usr/games")
    file(RENAME "${calvex_staged_game}" "${CPACK_TEMPORARY_DIRECTORY}/game/usr/games/calvex")
    file(REMOVE "${CPACK_TEMPORARY_DIRECTORY}/game/usr/bin")
endif()
file(GLOB calvex_staged_programs
    "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/*" "${CPACK_TEMPORARY_DIRECTORY}/*/usr/games/*")
foreach(program IN LISTS calvex_staged_programs)
    file(RPATH_REMOVE FILE ${program})
endforeach()
