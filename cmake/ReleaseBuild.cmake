# CALVEX_RELEASE_BUILD: a build that is handed out, the Debian packages
# (tools/package) and the Windows zip. Its binaries hold no path of the
# machine that built them: the source and build folders are mapped to "."
# and "build" in file names and debug information, so that two builds of
# one commit in two folders give the same bytes. On Linux it is built with
# Debian's hardening flags, as dpkg-buildflags gives them (stack protector,
# _FORTIFY_SOURCE, format checks, full RELRO and immediate binding).
# Development builds keep their real paths, where a debugger finds the
# sources; the Windows build is a release build unless told otherwise.
if(WIN32)
    set(calvex_release_default ON)
else()
    set(calvex_release_default OFF)
endif()
option(CALVEX_RELEASE_BUILD "Map build paths out of the binaries; on Linux, Debian's hardening flags"
       ${calvex_release_default})
if(NOT CALVEX_RELEASE_BUILD)
    return()
endif()

# The build folder is mapped last, so that it wins where it lies inside the
# source folder.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
# The library search path of the programs in the build folder names it
# relative to $ORIGIN: its string stays in the installed program's string
# table, even once the install has dropped or replaced the path.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
# The PE header's link time would be the time of the build.
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
    return()
endif()

find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)
# calvex_debian_flags(NAME OUT_VAR): dpkg-buildflags --get NAME with every
# hardening feature, without its own path mapping (which would map the folder
# cmake runs in, whatever that is).
function(calvex_debian_flags name out_var)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                ${DPKG_BUILDFLAGS_PROGRAM} --get ${name}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${out_var} "${flags}" PARENT_SCOPE)
endfunction()
calvex_debian_flags(CPPFLAGS debian_cppflags)
calvex_debian_flags(CFLAGS debian_cflags)
calvex_debian_flags(CXXFLAGS debian_cxxflags)
calvex_debian_flags(LDFLAGS debian_ldflags)
string(APPEND CMAKE_C_FLAGS " ${debian_cppflags} ${debian_cflags}")
string(APPEND CMAKE_CXX_FLAGS " ${debian_cppflags} ${debian_cxxflags}")
foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${debian_ldflags}")
endforeach()
message(STATUS "Release build with Debian's flags: ${debian_cppflags} ${debian_cxxflags} ${debian_ldflags}")
