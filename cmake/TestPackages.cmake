# Whether the tests and the benchmarks are built: CALVEX_BUILD_TESTS and
# CALVEX_BUILD_BENCHMARKS. BUILD_TESTING, when given, decides: ON asks for
# every test package and stops the configuration when one is missing, OFF
# builds neither. When it is not given, the tests are built if GoogleTest is
# there and the benchmarks if the tests are and Google Benchmark is there, so
# that building and playing needs neither (tools/packages/play.txt).
if(WIN32)
    set(calvex_test_install_hint "`tools/install-deps test windows` installs them")
else()
    set(calvex_test_install_hint "`tools/install-deps test` installs them")
endif()

# calvex_require_test_package(FOUND WHAT): stops the configuration when
# BUILD_TESTING is ON and WHAT was not found.
function(calvex_require_test_package found what)
    if(BUILD_TESTING AND NOT found)
        message(FATAL_ERROR "BUILD_TESTING is ON, but ${what} is missing: "
                            "${calvex_test_install_hint}, or configure with -DBUILD_TESTING=OFF")
    endif()
endfunction()

if(DEFINED BUILD_TESTING AND NOT BUILD_TESTING)
    set(CALVEX_BUILD_TESTS OFF)
    set(CALVEX_BUILD_BENCHMARKS OFF)
    return()
endif()

if(WIN32)
    # There is no GoogleTest for mingw-w64: Debian's source package is built
    # with the cross compiler (WindowsBuild.cmake). The test programs run
    # under Wine (the toolchain file's emulator).
    set(CALVEX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources (package googletest)")
    if(EXISTS ${CALVEX_GOOGLETEST_SOURCE}/CMakeLists.txt)
        set(calvex_have_gtest ON)
    else()
        set(calvex_have_gtest OFF)
    endif()
    calvex_require_test_package("${calvex_have_gtest}" "GoogleTest's sources (googletest)")
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set(calvex_have_wine ON)
    else()
        set(calvex_have_wine OFF)
    endif()
    calvex_require_test_package("${calvex_have_wine}" "Wine (wine, wine64), which runs the test programs,")
    if(calvex_have_gtest AND calvex_have_wine)
        set(CALVEX_BUILD_TESTS ON)
    else()
        set(CALVEX_BUILD_TESTS OFF)
    endif()
    set(CALVEX_BUILD_BENCHMARKS OFF)
else()
    find_package(GTest QUIET)
    calvex_require_test_package("${GTest_FOUND}" "GoogleTest (libgtest-dev, libgmock-dev)")
    find_package(benchmark QUIET)
    calvex_require_test_package("${benchmark_FOUND}" "Google Benchmark (libbenchmark-dev)")
    set(CALVEX_BUILD_TESTS ${GTest_FOUND})
    if(GTest_FOUND AND benchmark_FOUND)
        set(CALVEX_BUILD_BENCHMARKS ON)
    else()
        set(CALVEX_BUILD_BENCHMARKS OFF)
    endif()
endif()

if(NOT CALVEX_BUILD_TESTS)
    message(STATUS "Building without the tests, whose packages are missing: ${calvex_test_install_hint}")
elseif(NOT CALVEX_BUILD_BENCHMARKS AND NOT WIN32)
    message(STATUS "Building without the benchmarks: Google Benchmark (libbenchmark-dev) is missing")
endif()
