# The warnings every target of the project is built with, as one interface
# target that the top-level file links into each target made after it (in
# the build only: the installed package does not carry it).
# -Wshadow catches a name that hides another; -Wconversion a narrowing or a
# mix of integer and floating types that may change a value.
add_library(calvex_warnings INTERFACE)
target_compile_options(calvex_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion)
# Clang's -Wconversion also warns of every change of signedness, which GCC
# keeps apart as -Wsign-conversion; both compilers check the same here.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(calvex_warnings INTERFACE -Wno-sign-conversion)
endif()
