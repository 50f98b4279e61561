# Fails when a file of a layered tree includes a header of a folder above its
# own. RULES names a CMake file that sets, for each folder F of the tree,
# may_use_F to the folders F may include from (its own among them), and
# may_stand_at_top to the files allowed directly in the tree. Includes are
# written "PREFIX/folder/file.h", so the folder of every include is read
# from its text. A file directly in TREE that is not allowed there is refused
# too, and so is a folder the rules do not know.
#   cmake -DTREE=dir -DPREFIX=shell -DRULES=layers.cmake -P check_folder_layers.cmake
cmake_minimum_required(VERSION 3.25)

set(may_stand_at_top "")
include("${RULES}")

file(GLOB_RECURSE sources RELATIVE "${TREE}" "${TREE}/*.h" "${TREE}/*.cpp" "${TREE}/*.c")
set(offenders "")
foreach(source IN LISTS sources)
    if(NOT source MATCHES "^([a-z0-9_]+)/")
        if(NOT source IN_LIST may_stand_at_top)
            list(APPEND offenders "${source}: outside every ${PREFIX} folder")
        endif()
        continue()
    endif()
    set(layer "${CMAKE_MATCH_1}")
    if(NOT DEFINED may_use_${layer})
        list(APPEND offenders "${source}: in no known ${PREFIX} folder")
        continue()
    endif()
    file(STRINGS "${TREE}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${PREFIX}/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "\"${PREFIX}/([^/\"]*)" used "${line}")
        if(NOT CMAKE_MATCH_1 IN_LIST may_use_${layer})
            list(APPEND offenders "${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n" report)
    message(NOTICE "Files of ${PREFIX} that reach above their folder:\n${report}")
    message(FATAL_ERROR "The folders of ${PREFIX} no longer depend one way")
endif()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "No files found in ${TREE}")
endif()
message(STATUS "${count} files of ${PREFIX} checked: each uses only its own folder and those below")
