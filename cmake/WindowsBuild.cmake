# The Windows build: Calvex.exe, Tessork.dll and data.xq side by side in
# shell/, the portable unit tests built for Windows (run under Wine), the
# end-to-end test under Wine in Xvfb, and the folder and zip a Windows user
# unpacks. The build tools and the fuzzers and benchmarks stay Linux-only.
# The tests are built when GoogleTest's sources and Wine are there, or when
# BUILD_TESTING asks for them (TestPackages.cmake).

# windows.h without the rarely used parts, and without min and max macros
# that would clash with std::min and std::max.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)

# The loader finds Tessork.dll beside the program that uses it, so the game,
# the library and the test programs all land in one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/shell)

# There is no GoogleTest for mingw-w64: build Debian's source package with
# the cross compiler (TestPackages.cmake finds it).
if(CALVEX_BUILD_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${CALVEX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Its warnings are not ours to fix.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
endif()

link_libraries($<BUILD_INTERFACE:calvex_warnings>)
add_subdirectory(game)
add_subdirectory(assetlib)
add_subdirectory(shell)
include(cmake/WindowsPackage.cmake)
if(CALVEX_BUILD_TESTS)
    add_subdirectory(tests)
endif()
