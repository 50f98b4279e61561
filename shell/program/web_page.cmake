# The page: calvex.js and calvex.wasm built from the shell on the web port,
# with index.html and data.xq beside them in calvex-web/. Emscripten's
# OpenAL plays the sounds, IDBFS keeps the player's files in IndexedDB; no
# threads, so no SharedArrayBuffer and no special headers on the server.
add_executable(calvex_page
    program/page_loop.cpp
    program/page_main.cpp
    program/page_probe.cpp
)
target_link_libraries(calvex_page PRIVATE calvex_shell)
set(calvex_page_pre_js ${CMAKE_CURRENT_SOURCE_DIR}/program/page/calvex_pre.js)
target_link_options(calvex_page PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=1
    -sEXPORTED_RUNTIME_METHODS=[FS]
    -lidbfs.js
    --pre-js ${calvex_page_pre_js})
set_target_properties(calvex_page PROPERTIES
    OUTPUT_NAME calvex
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CALVEX_WEB_DIR}
    LINK_DEPENDS ${calvex_page_pre_js})
# Emscripten's JavaScript optimiser needs Debian's node-acorn, which a Node.js
# from elsewhere does not look for.
set_target_properties(calvex_page PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
# Copied again whenever it changes: CMake reruns itself for a changed input.
configure_file(program/page/index.html ${CALVEX_WEB_DIR}/index.html COPYONLY)
add_dependencies(calvex_page game_data)
