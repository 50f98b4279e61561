# The browser build: the game and Tessork compiled by Emscripten into one
# page, build-web/calvex-web/ (index.html, calvex.js, calvex.wasm and
# data.xq), a static folder that any web server hosts. The page runs on the
# browser's one thread, without SharedArrayBuffer, so it needs no special
# headers. Its tests drive a headless Chromium (tests/web).
#
# data.xq is drawn by a generator that runs on the build machine, so it
# comes from the Linux build (the default preset), as for Windows.
set(CALVEX_HOST_BUILD_DIR ${PROJECT_SOURCE_DIR}/build
    CACHE PATH "The Linux build whose data.xq the page serves")
if(NOT EXISTS ${CALVEX_HOST_BUILD_DIR}/CMakeCache.txt)
    message(FATAL_ERROR "data.xq comes from the Linux build in ${CALVEX_HOST_BUILD_DIR}: "
                        "configure it first (cmake --preset default) or set CALVEX_HOST_BUILD_DIR")
endif()

set(CALVEX_WEB_DIR ${CMAKE_BINARY_DIR}/calvex-web)
set(CALVEX_DATA_ARCHIVE ${CALVEX_WEB_DIR}/data.xq)
cmake_host_system_information(RESULT host_cores QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_target(game_data ALL
    COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS
            ${CMAKE_COMMAND} --build ${CALVEX_HOST_BUILD_DIR} --parallel ${host_cores}
                             --target game_data
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVEX_WEB_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CALVEX_HOST_BUILD_DIR}/shell/data.xq
            ${CALVEX_DATA_ARCHIVE}
    BYPRODUCTS ${CALVEX_DATA_ARCHIVE}
    COMMENT "Bringing data.xq up to date in the Linux build"
    VERBATIM
)

# The page's size_t is 32 bits wide, while archive offsets are 64-bit
# everywhere: every narrowing from an offset to a size would warn. The page
# reads one data.xq of a few hundred kilobytes, far from either limit.
target_compile_options(calvex_warnings INTERFACE -Wno-shorten-64-to-32)
# The shared code catches exceptions where it must not fail (the effect
# sink, the records writers); Emscripten's default build would end the
# page at the first throw instead.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
link_libraries($<BUILD_INTERFACE:calvex_warnings>)
add_subdirectory(game)
add_subdirectory(assetlib)
add_subdirectory(shell)
add_subdirectory(tests/web)
