# Fails when a file under GAME_DIR includes anything but the C++ standard
# library and the game logic's own headers: so any window-system, drawing,
# audio or operating-system interface header (pthread.h, unistd.h, sys/...,
# dlfcn.h, windows.h, winsock2.h, SDL, GL, ...) and any header of the shell,
# the tools or the tests is caught, whatever its name.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources "${GAME_DIR}/*.h" "${GAME_DIR}/*.cpp")

# The headers of the C++20 standard library, the C ones in their <cname> form.
set(standard_headers
    algorithm any array atomic barrier bit bitset charconv chrono compare complex concepts
    condition_variable coroutine deque exception execution expected filesystem format
    forward_list fstream functional future initializer_list iomanip ios iosfwd iostream
    istream iterator latch limits list locale map memory memory_resource mutex new numbers
    numeric optional ostream queue random ranges ratio regex scoped_allocator semaphore set
    shared_mutex source_location span sstream stack stdexcept stop_token streambuf string
    string_view syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal
    cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)

set(offenders "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "<([^>]*)>")
            set(allowed FALSE)
            if(CMAKE_MATCH_1 IN_LIST standard_headers)
                set(allowed TRUE)
            endif()
        elseif(line MATCHES "\"([^\"]*)\"")
            # A header of the game logic, named from its folder or from the root.
            string(REGEX REPLACE "^game/" "" own "${CMAKE_MATCH_1}")
            set(allowed FALSE)
            if(NOT own MATCHES "\\.\\." AND EXISTS "${GAME_DIR}/${own}")
                set(allowed TRUE)
            endif()
        else()
            set(allowed FALSE)  # an include through a macro
        endif()
        if(NOT allowed)
            list(APPEND offenders "${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n" report)
    message(NOTICE "Headers the game logic may not include:\n${report}")
    message(FATAL_ERROR "The game logic reaches past the standard library")
endif()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "No game files found in ${GAME_DIR}")
endif()
message(STATUS "${count} game files checked: only standard and game headers included")
