# Runs a command with SOURCE_DATE_EPOCH set as calvex_source_date_epoch gives
# it (the last commit's time unless it is set), for tools that stamp their
# output with the time: objcopy writes it into a PE header it rewrites.
# Run as: cmake -DSOURCE_DIR=DIR -P RunWithSourceDateEpoch.cmake COMMAND ARGS...
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
calvex_source_date_epoch(${SOURCE_DIR} epoch)

# The command follows the script's own name on the command line.
set(command "")
set(after_script OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    if(after_script)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL CMAKE_CURRENT_LIST_FILE)
        set(after_script ON)
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "RunWithSourceDateEpoch.cmake: no command given")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch} ${command}
                COMMAND_ERROR_IS_FATAL ANY)
