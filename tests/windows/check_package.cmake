# Fails unless the zip ZIP, named for VERSION, holds exactly the folder a
# Windows user unpacks: the three files of the game, README.txt and the SDK;
# and unless that README.txt, in Chinese and English with Windows line ends,
# names the version, the keys and the three files.
cmake_minimum_required(VERSION 3.25)

set(folder Calvex-${VERSION}-windows-x64)
cmake_path(GET ZIP FILENAME zip_name)
if(NOT zip_name STREQUAL "${folder}.zip")
    message(FATAL_ERROR "the zip is ${zip_name}, not ${folder}.zip")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${ZIP} cannot be listed")
endif()
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(expected Calvex.exe README.txt Tessork.dll data.xq
    sdk/Tessork.def sdk/Tessork.lib sdk/libtessork.dll.a sdk/tessork.h)
list(TRANSFORM expected PREPEND ${folder}/)
list(SORT expected)
if(NOT entries STREQUAL expected)
    message(FATAL_ERROR "${ZIP} holds\n  ${entries}\nnot\n  ${expected}")
endif()

set(work ${CMAKE_CURRENT_BINARY_DIR}/package_check)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} ${folder}/README.txt
                WORKING_DIRECTORY ${work})
file(READ ${work}/${folder}/README.txt readme)
set(problems "")
file(READ ${work}/${folder}/README.txt byte_order_mark LIMIT 3 HEX)
if(NOT byte_order_mark STREQUAL "efbbbf")
    string(APPEND problems "\n  no UTF-8 byte order mark, which Notepad needs to read it as UTF-8")
endif()
foreach(text IN ITEMS "Calvex ${VERSION}" "版本 ${VERSION}" "Version ${VERSION}"
                      "按键" "Keys" "Esc" "Calvex.exe" "Tessork.dll" "data.xq" "启动" "Starting")
    string(FIND "${readme}" "${text}" at)
    if(at EQUAL -1)
        string(APPEND problems "\n  no \"${text}\"")
    endif()
endforeach()
# file(READ) as text drops carriage returns: look at the bytes.
file(READ ${work}/${folder}/README.txt bytes HEX)
string(REGEX MATCHALL ".." bytes "${bytes}")
list(JOIN bytes " " bytes)
string(REPLACE "0d 0a" "" without_line_ends "${bytes}")
if(without_line_ends MATCHES "0a")
    string(APPEND problems "\n  a line not ended by CR LF")
endif()
if(problems)
    message(FATAL_ERROR "README.txt in ${ZIP}:${problems}")
endif()
message(STATUS "${ZIP} holds the game, README.txt and the SDK")
