# What a Windows user gets: Calvex.exe, Tessork.dll and data.xq in one folder,
# Calvex-windows/, and the same folder as Calvex-windows.zip.
#
# data.xq is drawn by a generator that runs on the build machine, so it comes
# from the Linux build (the default preset): the Windows build brings that
# build's data.xq up to date and copies it beside Calvex.exe.
set(CALVEX_HOST_BUILD_DIR ${PROJECT_SOURCE_DIR}/build
    CACHE PATH "The Linux build whose data.xq the Windows build ships")
if(NOT EXISTS ${CALVEX_HOST_BUILD_DIR}/CMakeCache.txt)
    message(FATAL_ERROR "data.xq comes from the Linux build in ${CALVEX_HOST_BUILD_DIR}: "
                        "configure it first (cmake --preset default) or set CALVEX_HOST_BUILD_DIR")
endif()

set(CALVEX_DATA_ARCHIVE ${CMAKE_BINARY_DIR}/shell/data.xq)
# The Linux build runs as a build of its own, outside this build's make jobs.
add_custom_target(game_data ALL
    COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS
            ${CMAKE_COMMAND} --build ${CALVEX_HOST_BUILD_DIR} --target game_data
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CALVEX_HOST_BUILD_DIR}/shell/data.xq
            ${CALVEX_DATA_ARCHIVE}
    BYPRODUCTS ${CALVEX_DATA_ARCHIVE}
    COMMENT "Bringing data.xq up to date in the Linux build"
    VERBATIM
)

set(CALVEX_PACKAGE_NAME Calvex-windows)
add_custom_target(windows_package ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CALVEX_PACKAGE_NAME}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVEX_PACKAGE_NAME}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Calvex> $<TARGET_FILE:Tessork>
            ${CALVEX_DATA_ARCHIVE} ${CALVEX_PACKAGE_NAME}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${CALVEX_PACKAGE_NAME}.zip --format=zip
            ${CALVEX_PACKAGE_NAME}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    BYPRODUCTS ${CMAKE_BINARY_DIR}/${CALVEX_PACKAGE_NAME}.zip
    COMMENT "Packing ${CALVEX_PACKAGE_NAME}.zip"
    VERBATIM
)
add_dependencies(windows_package Calvex Tessork game_data)
