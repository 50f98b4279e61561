# Fails unless the import library IMPORT_LIBRARY, as DLLTOOL, NM and OBJDUMP
# read it, binds every global name of the version script EXPORT_LIST to DLL:
# it names DLL, each name has its import cell __imp_NAME, each function a
# call stub NAME, the variables of DATA (a list) none, and the members are
# x86-64 COFF objects.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ExportList.cmake)

execute_process(COMMAND ${OBJDUMP} -a ${IMPORT_LIBRARY} OUTPUT_VARIABLE members
                RESULT_VARIABLE failed)
if(failed OR NOT members MATCHES "file format pe-x86-64")
    message(FATAL_ERROR "${IMPORT_LIBRARY} is no archive of x86-64 COFF objects")
endif()
execute_process(COMMAND ${NM} --defined-only ${IMPORT_LIBRARY} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${IMPORT_LIBRARY}")
endif()
execute_process(COMMAND ${DLLTOOL} --identify ${IMPORT_LIBRARY} OUTPUT_VARIABLE dll_name
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT dll_name STREQUAL DLL)
    message(FATAL_ERROR "${IMPORT_LIBRARY} imports from \"${dll_name}\", not ${DLL}")
endif()

set(problems "")
read_export_list(${EXPORT_LIST} names)
foreach(name IN LISTS names)
    if(NOT symbols MATCHES "\n[0-9a-f]+ I __imp_${name}\n")
        string(APPEND problems "\n  no import cell __imp_${name}")
    endif()
    set(has_stub FALSE)
    if(symbols MATCHES "\n[0-9a-f]+ T ${name}\n")
        set(has_stub TRUE)
    endif()
    if(name IN_LIST DATA AND has_stub)
        string(APPEND problems "\n  a call stub for the variable ${name}")
    elseif(NOT name IN_LIST DATA AND NOT has_stub)
        string(APPEND problems "\n  no call stub for ${name}")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "${IMPORT_LIBRARY}:${problems}")
endif()
list(LENGTH names count)
message(STATUS "${IMPORT_LIBRARY} imports the ${count} names of ${EXPORT_LIST} from ${DLL}")
