# The export list of a library kept once, as a GNU linker version script,
# and read from there for Windows.

# read_export_list(VERSION_SCRIPT OUT_VAR): the global names of the script,
# those listed between "global:" and "local:".
function(read_export_list version_script out_var)
    file(READ ${version_script} script)
    if(NOT script MATCHES "global:(.*)local:")
        message(FATAL_ERROR "${version_script} has no global: ... local: list")
    endif()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*;" names "${CMAKE_MATCH_1}")
    list(FILTER names EXCLUDE REGEX "^$")
    set(${out_var} ${names} PARENT_SCOPE)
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
