# Fails unless the export table of the DLL LIBRARY, as OBJDUMP -p prints it,
# names exactly the global names of the version script EXPORT_LIST.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ExportList.cmake)

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed")
endif()
if(NOT dump MATCHES "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)+")
    message(FATAL_ERROR "${LIBRARY} has no export name table")
endif()
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" rows "${CMAKE_MATCH_0}")
list(TRANSFORM rows REPLACE "\\[ *[0-9]+\\] " "" OUTPUT_VARIABLE exported)

read_export_list(${EXPORT_LIST} expected)
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
    message(FATAL_ERROR "${LIBRARY} exports\n  ${exported}\nbut ${EXPORT_LIST} names\n  ${expected}")
endif()
list(LENGTH exported count)
message(STATUS "${LIBRARY} exports the ${count} names of ${EXPORT_LIST}, undecorated")
