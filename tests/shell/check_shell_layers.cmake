# Fails when a file of the shell includes a header of a shell folder above its
# own. The folders stand in layers, each using only those below it:
#   program/   start-up, the window, the main loop, the end of the program
#   frame/     what a frame shows and how it is drawn     input/  keys and pads
#   profile/   the player's files: settings, key bindings and records
#   platform/  the one boundary to the system, and its ports
#   texts/     the interface's language, its texts, UTF-8 to UTF-16; uses nothing
# so the dependencies point one way and no folder cycle can form. A file
# directly in SHELL_DIR belongs to no layer and is refused too.
cmake_minimum_required(VERSION 3.25)

set(may_use_program program frame input profile texts platform)
set(may_use_frame frame texts platform)
set(may_use_input input platform)
set(may_use_profile profile platform)
set(may_use_platform platform texts)
set(may_use_texts texts)

file(GLOB_RECURSE sources RELATIVE "${SHELL_DIR}" "${SHELL_DIR}/*.h" "${SHELL_DIR}/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
    if(NOT source MATCHES "^([a-z0-9_]+)/")
        list(APPEND offenders "${source}: outside every shell folder")
        continue()
    endif()
    set(layer "${CMAKE_MATCH_1}")
    if(NOT DEFINED may_use_${layer})
        list(APPEND offenders "${source}: in no known shell folder")
        continue()
    endif()
    file(STRINGS "${SHELL_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"shell/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "\"shell/([^/\"]*)" used "${line}")
        if(NOT CMAKE_MATCH_1 IN_LIST may_use_${layer})
            list(APPEND offenders "${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n" report)
    message(NOTICE "Shell files that reach above their folder:\n${report}")
    message(FATAL_ERROR "The shell's folders no longer depend one way")
endif()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "No shell files found in ${SHELL_DIR}")
endif()
message(STATUS "${count} shell files checked: each uses only its own folder and those below")
