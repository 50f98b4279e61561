# Fails unless the Windows binary BINARY is stripped of its symbols and debug
# sections and links, by name, to DEBUG_FILE, which holds its debug
# information. OBJDUMP and OBJCOPY are binutils for the binary's format.
cmake_minimum_required(VERSION 3.25)

# section_names(FILE OUT_VAR): the section names that OBJDUMP -h lists.
function(section_names file out_var)
    execute_process(COMMAND ${OBJDUMP} -h ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${OBJDUMP} -h ${file} failed")
    endif()
    string(REGEX MATCHALL "\n +[0-9]+ [^ ]+" rows "${dump}")
    list(TRANSFORM rows REPLACE "\n +[0-9]+ " "")
    set(${out_var} ${rows} PARENT_SCOPE)
endfunction()

section_names(${BINARY} binary_sections)
set(left_in ${binary_sections})
list(FILTER left_in INCLUDE REGEX "^\\.debug_")
if(left_in)
    message(FATAL_ERROR "${BINARY} still holds ${left_in}")
endif()
if(NOT ".gnu_debuglink" IN_LIST binary_sections)
    message(FATAL_ERROR "${BINARY} has no debug link")
endif()
execute_process(COMMAND ${OBJDUMP} -t ${BINARY} OUTPUT_VARIABLE symbols)
if(symbols MATCHES "\\[ *[0-9]+\\]")
    message(FATAL_ERROR "${BINARY} still holds its symbol table")
endif()

cmake_path(GET DEBUG_FILE FILENAME debug_name)
set(link_file ${CMAKE_CURRENT_BINARY_DIR}/${debug_name}.link)
execute_process(COMMAND ${OBJCOPY} --dump-section .gnu_debuglink=${link_file} ${BINARY}
                        ${link_file}.copy
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJCOPY} cannot read the debug link of ${BINARY}")
endif()
file(STRINGS ${link_file} link LIMIT_COUNT 1)
if(NOT link STREQUAL debug_name)
    message(FATAL_ERROR "${BINARY} links to \"${link}\", not ${debug_name}")
endif()

section_names(${DEBUG_FILE} debug_sections)
if(NOT ".debug_info" IN_LIST debug_sections OR NOT ".debug_line" IN_LIST debug_sections)
    message(FATAL_ERROR "${DEBUG_FILE} holds no debug information: ${debug_sections}")
endif()
message(STATUS "${BINARY} is stripped, its debug information in ${DEBUG_FILE}")
