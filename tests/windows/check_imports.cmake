# Fails unless the program PROGRAM, as OBJDUMP -p prints its import table,
# imports from the DLL named DLL exactly the names NAMES (separated by
# commas), each by name: the loader binds them when it loads the program.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" expected "${NAMES}")

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REPLACE "." "\\." dll_pattern "${DLL}")
if(NOT dump MATCHES "DLL Name: ${dll_pattern}\n[^\n]*Member-Name[^\n]*\n(\t[^\n]+\n)+")
    message(FATAL_ERROR "${PROGRAM} imports nothing from ${DLL}")
endif()
string(REGEX MATCHALL "\t[0-9a-f]+\t +[0-9]+  [A-Za-z0-9_]+" rows "${CMAKE_MATCH_0}")
list(TRANSFORM rows REPLACE "^.* " "" OUTPUT_VARIABLE imported)

list(SORT imported)
list(SORT expected)
if(NOT imported STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM} imports from ${DLL}\n  ${imported}\nnot\n  ${expected}")
endif()
message(STATUS "${PROGRAM} imports ${imported} from ${DLL} by name")
