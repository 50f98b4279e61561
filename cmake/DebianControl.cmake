# Run by CPack once the packages are made: what CPack's DEB generator cannot
# say, written into each package that needs it, which dpkg-deb then builds
# again from the same files and SOURCE_DATE_EPOCH.
# - Multi-Arch, from CPACK_CALVEX_MULTI_ARCH (PACKAGE=VALUE ...): the
#   library packages install side by side for several architectures.
# - No maintainer scripts that only call ldconfig, which CPack writes for a
#   package with a library in /usr/lib: dpkg's ldconfig trigger (the
#   library's triggers file) refreshes the loader's cache instead, and
#   removing and purging need no script.
include(${CPACK_CALVEX_SOURCE_DIR}/cmake/FileModes.cmake)

# ldconfig_only(SCRIPT OUT_VAR): whether SCRIPT does nothing but run ldconfig.
function(ldconfig_only script out_var)
    file(READ ${script} text)
    # Semicolons would split the list of lines.
    string(REPLACE ";" "," text "${text}")
    string(REGEX MATCHALL "[^\n]+" lines "${text}")
    list(FILTER lines EXCLUDE REGEX "^[ \t]*(#.*)?$")
    list(FILTER lines EXCLUDE REGEX "^[ \t]*(set -e|ldconfig|fi|if .*, then|exit 0)[ \t]*$")
    if(lines)
        set(${out_var} OFF PARENT_SCOPE)
    else()
        set(${out_var} ON PARENT_SCOPE)
    endif()
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND dpkg-deb --field ${deb} Package
                    OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(work ${CPACK_TOPLEVEL_DIRECTORY}/control-${package})
    file(REMOVE_RECURSE ${work})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${work} COMMAND_ERROR_IS_FATAL ANY)
    set(changed OFF)
    foreach(script postinst postrm)
        if(EXISTS ${work}/DEBIAN/${script})
            ldconfig_only(${work}/DEBIAN/${script} only_ldconfig)
            if(only_ldconfig)
                file(REMOVE ${work}/DEBIAN/${script})
                set(changed ON)
            endif()
        endif()
    endforeach()
    foreach(entry IN LISTS CPACK_CALVEX_MULTI_ARCH)
        if(entry MATCHES "^${package}=(.+)$")
            file(READ ${work}/DEBIAN/control control)
            string(STRIP "${control}" control)
            string(APPEND control "\nMulti-Arch: ${CMAKE_MATCH_1}\n")
            file(WRITE ${work}/DEBIAN/control "${control}")
            set(changed ON)
        endif()
    endforeach()
    if(changed)
        calvex_normalise_modes(${work})
        execute_process(COMMAND dpkg-deb --root-owner-group --build ${work} ${deb}
                        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE ${work})
endforeach()
