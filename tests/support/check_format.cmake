# Fails when a C or C++ source of the project does not follow .clang-format.
#   cmake -DSOURCE_DIR=root -DCLANG_FORMAT=clang-format -P check_format.cmake
# The folders of the project's own code are listed; the build folders and
# anything fetched into them stay out.
cmake_minimum_required(VERSION 3.25)

set(globs "")
foreach(folder IN ITEMS assetlib bench common fuzz game shell tests tools)
    foreach(kind IN ITEMS c cpp h)
        list(APPEND globs "${SOURCE_DIR}/${folder}/*.${kind}")
    endforeach()
endforeach()
file(GLOB_RECURSE sources ${globs})
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "No sources found in ${SOURCE_DIR}")
endif()
execute_process(
    COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result
    ERROR_VARIABLE report)
if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: [^\n]*" offenders "${report}")
    list(JOIN offenders "\n" offenders)
    message(NOTICE "${offenders}")
    message(FATAL_ERROR "Sources that do not follow .clang-format; run clang-format -i on them")
endif()
message(STATUS "${count} sources follow .clang-format")
