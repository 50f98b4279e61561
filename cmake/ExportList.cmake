# The export list of a library kept once, as a GNU linker version script,
# and read from there for Windows.

# read_export_versions(VERSION_SCRIPT OUT_VAR): the global names of the
# script's version nodes as NAME@NODE, node by node in the script's order.
function(read_export_versions version_script out_var)
    file(READ ${version_script} script)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" script "${script}")
    # The script's semicolons would split CMake lists.
    string(REPLACE ";" "," script "${script}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_.]*[ \t\r\n]*{[^}]*}" nodes "${script}")
    if(NOT nodes)
        message(FATAL_ERROR "${version_script} has no version node NAME { global: ...; };")
    endif()
    set(exports "")
    foreach(node IN LISTS nodes)
        string(REGEX MATCH "^[A-Za-z0-9_.]+" node_name "${node}")
        if(NOT node MATCHES "global:([^}]*)")
            message(FATAL_ERROR "${version_script}: the node ${node_name} has no global: list")
        endif()
        string(REGEX REPLACE "local:.*" "" globals "${CMAKE_MATCH_1}")
        string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*," names "${globals}")
        foreach(name IN LISTS names)
            string(REGEX REPLACE "[ \t\r\n]*,$" "" name "${name}")
            list(APPEND exports ${name}@${node_name})
        endforeach()
    endforeach()
    set(${out_var} ${exports} PARENT_SCOPE)
endfunction()

# read_export_list(VERSION_SCRIPT OUT_VAR): the global names of the script.
function(read_export_list version_script out_var)
    read_export_versions(${version_script} exports)
    list(TRANSFORM exports REPLACE "@.*$" "")
    set(${out_var} ${exports} PARENT_SCOPE)
endfunction()

# write_module_definition(VERSION_SCRIPT DLL_NAME OUTPUT [DATA NAMES...]): a
# Windows module definition file that exports the script's global names under
# their plain names, rewritten only when it changes. The names after DATA are
# variables: their import gives the variable's address, not a code stub.
function(write_module_definition version_script dll_name output)
    cmake_parse_arguments(PARSE_ARGV 3 export "" "" DATA)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${version_script})
    read_export_list(${version_script} names)
    set(definition "LIBRARY ${dll_name}\nEXPORTS\n")
    foreach(name IN LISTS names)
        if(name IN_LIST export_DATA)
            string(APPEND definition "    ${name} DATA\n")
        else()
            string(APPEND definition "    ${name}\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${output} CONTENT "${definition}" @ONLY)
endfunction()

# write_import_cells(VERSION_SCRIPT OUTPUT): a C file that gives each of the
# script's global names the import cell __imp_NAME that an import library
# holds, pointing at the name's own definition. A program that links the
# library's objects instead of the DLL links it, so that code compiled to
# import those names from the DLL reaches the copies in the program.
function(write_import_cells version_script output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${version_script})
    read_export_list(${version_script} names)
    set(cells "/* Written from ${version_script}. */\n")
    foreach(name IN LISTS names)
        string(APPEND cells "extern char ${name}[];\nvoid* __imp_${name} = ${name};\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output} CONTENT "${cells}" @ONLY)
endfunction()
