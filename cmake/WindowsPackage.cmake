# What a Windows user gets: Calvex.exe, Tessork.dll and data.xq with a
# README.txt and the Tessork SDK in one folder, Calvex-<version>-windows-x64/,
# and the same folder as a zip. The two binaries go in stripped; their debug
# information stays in debug/ of the build, where each one's debug link
# points (put the .debug file beside the binary to read a crash). The zip is
# the same bytes for the same files (WindowsZip.cmake).
#
# data.xq and the icon's pictures are drawn by a generator that runs on the
# build machine, so they come from the Linux build (the default preset): the
# Windows build brings that build's files up to date and copies them here.
set(CALVEX_HOST_BUILD_DIR ${PROJECT_SOURCE_DIR}/build
    CACHE PATH "The Linux build whose data.xq the Windows build ships")
if(NOT EXISTS ${CALVEX_HOST_BUILD_DIR}/CMakeCache.txt)
    message(FATAL_ERROR "data.xq comes from the Linux build in ${CALVEX_HOST_BUILD_DIR}: "
                        "configure it first (cmake --preset default) or set CALVEX_HOST_BUILD_DIR")
endif()

set(CALVEX_DATA_ARCHIVE ${CMAKE_BINARY_DIR}/shell/data.xq)
# The icon's sizes that Windows shows: lists, small and large icons, and the
# large views.
set(host_icon_pictures "")
set(CALVEX_ICON_PICTURES "")
foreach(size IN ITEMS 16 32 48 256)
    list(APPEND host_icon_pictures ${CALVEX_HOST_BUILD_DIR}/icons/calvex-${size}.png)
    list(APPEND CALVEX_ICON_PICTURES ${CMAKE_BINARY_DIR}/icons/calvex-${size}.png)
endforeach()
# The Linux build runs as a build of its own, outside this build's jobs, but
# with as many jobs as the machine has.
cmake_host_system_information(RESULT host_cores QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_target(game_data ALL
    COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS
            ${CMAKE_COMMAND} --build ${CALVEX_HOST_BUILD_DIR} --parallel ${host_cores}
                             --target game_data game_icons
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CALVEX_HOST_BUILD_DIR}/shell/data.xq
            ${CALVEX_DATA_ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${host_icon_pictures} ${CMAKE_BINARY_DIR}/icons
    BYPRODUCTS ${CALVEX_DATA_ARCHIVE} ${CALVEX_ICON_PICTURES}
    COMMENT "Bringing data.xq and the icon up to date in the Linux build"
    VERBATIM
)

include(${PROJECT_SOURCE_DIR}/shell/platform/win32/resources/resources.cmake)

set(CALVEX_PACKAGE_NAME Calvex-${PROJECT_VERSION}-windows-x64)
set(CALVEX_PACKAGE_DIR ${CMAKE_BINARY_DIR}/${CALVEX_PACKAGE_NAME})
set(CALVEX_PACKAGE_ZIP ${CMAKE_BINARY_DIR}/${CALVEX_PACKAGE_NAME}.zip)
set(CALVEX_DEBUG_DIR ${CMAKE_BINARY_DIR}/debug)

# The SDK: the header, the module definition file, and import libraries for
# MinGW (the one the linker wrote) and for MSVC's linker (from the .def).
set(tessork_def ${CMAKE_BINARY_DIR}/assetlib/Tessork.def)
set(msvc_import_library ${CMAKE_BINARY_DIR}/sdk/Tessork.lib)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/sdk)
add_custom_command(
    OUTPUT ${msvc_import_library}
    COMMAND ${CMAKE_DLLTOOL} --machine i386:x86-64 --input-def ${tessork_def}
            --dllname Tessork.dll --output-lib Tessork.lib
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/sdk
    DEPENDS ${tessork_def}
    COMMENT "Writing Tessork.lib from Tessork.def"
    VERBATIM
)

set(readme ${CMAKE_BINARY_DIR}/README.txt)
configure_file(${PROJECT_SOURCE_DIR}/shell/platform/win32/resources/README.txt.in ${readme}
               @ONLY NEWLINE_STYLE CRLF)

# strip_into(BINARY TARGET_DIR OUT_VAR): sets OUT_VAR to the commands that
# keep BINARY's debug information as debug/NAME.debug and copy the binary,
# stripped and linked to that file by name, into TARGET_DIR. objcopy stamps
# the PE header it writes with SOURCE_DATE_EPOCH, or else with the time.
function(strip_into binary target_dir out_commands)
    set(stamped ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -P ${PROJECT_SOURCE_DIR}/cmake/RunWithSourceDateEpoch.cmake)
    set(debug_file ${CALVEX_DEBUG_DIR}/$<TARGET_FILE_NAME:${binary}>.debug)
    set(${out_commands}
        COMMAND ${stamped} ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${binary}> ${debug_file}
        COMMAND ${stamped} ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${debug_file}
                $<TARGET_FILE:${binary}> ${target_dir}/$<TARGET_FILE_NAME:${binary}>
        PARENT_SCOPE)
endfunction()
strip_into(Calvex ${CALVEX_PACKAGE_DIR} strip_calvex)
strip_into(Tessork ${CALVEX_PACKAGE_DIR} strip_tessork)

add_custom_target(windows_package ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CALVEX_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVEX_PACKAGE_DIR}/sdk ${CALVEX_DEBUG_DIR}
    ${strip_calvex}
    ${strip_tessork}
    COMMAND ${CMAKE_COMMAND} -E copy ${CALVEX_DATA_ARCHIVE} ${readme} ${CALVEX_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assetlib/tessork.h ${tessork_def}
            ${msvc_import_library} ${CALVEX_PACKAGE_DIR}/sdk
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_LINKER_FILE:Tessork>
            ${CALVEX_PACKAGE_DIR}/sdk/libtessork.dll.a
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CALVEX_PACKAGE_NAME} -DZIP=${CALVEX_PACKAGE_ZIP}
            -DWORKING_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/WindowsZip.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${msvc_import_library} ${readme}
    BYPRODUCTS ${CALVEX_PACKAGE_ZIP}
    COMMENT "Packing ${CALVEX_PACKAGE_NAME}.zip"
    VERBATIM
)
add_dependencies(windows_package Calvex Tessork game_data)
