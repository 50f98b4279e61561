# Fails unless the Windows binary BINARY, read back with WINDRES, carries the
# file properties of FILE_NAME at VERSION and, when asked for, the game's
# icon 108 at each of ICON_SIZES (a list) and the application manifest:
# per-monitor DPI awareness, Common Controls 6 and the supported systems.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${WINDRES} --input ${BINARY} --output-format rc
                OUTPUT_VARIABLE resources RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${WINDRES} cannot read the resources of ${BINARY}")
endif()

set(problems "")
# expect(TEXT WHAT): notes a problem unless the resources hold TEXT.
function(expect text what)
    string(FIND "${resources}" "${text}" at)
    if(at EQUAL -1)
        set(problems "${problems}\n  ${what}: no ${text}" PARENT_SCOPE)
    endif()
endfunction()

expect("VALUE \"FileVersion\", \"${VERSION}\"" "file version")
expect("VALUE \"ProductVersion\", \"${VERSION}\"" "product version")
expect("VALUE \"ProductName\", \"Calvex\"" "product name")
expect("VALUE \"LegalCopyright\", \"Copyright (c) 2026-2027 The Calvex project. MIT License.\"" "copyright")
expect("VALUE \"OriginalFilename\", \"${FILE_NAME}\"" "file name")
if(NOT resources MATCHES "VALUE \"FileDescription\", \"[^\"]+\"")
    string(APPEND problems "\n  no file description")
endif()

# octal_value(TEXT OUT_VAR): the number that the octal digits TEXT write.
function(octal_value text out_var)
    set(value 0)
    string(LENGTH "${text}" length)
    math(EXPR last "${length} - 1")
    foreach(at RANGE ${last})
        string(SUBSTRING "${text}" ${at} 1 digit)
        math(EXPR value "${value} * 8 + ${digit}")
    endforeach()
    set(${out_var} ${value} PARENT_SCOPE)
endfunction()

if(ICON_SIZES)
    # The group's elements, in the order stored, each starting with its
    # width as an octal escape, 0 standing for 256.
    string(FIND "${resources}" "\n108 14 /* RT_GROUP_ICON */" group)
    set(sizes "")
    if(NOT group EQUAL -1)
        string(SUBSTRING "${resources}" ${group} -1 group_text)
        string(FIND "${group_text}" "\nEND" group_end)
        string(SUBSTRING "${group_text}" 0 ${group_end} group_text)
        string(REGEX MATCHALL "\n +\"\\\\[0-7]+" widths "${group_text}")
        foreach(width IN LISTS widths)
            string(REGEX REPLACE "^[^0-7]+" "" octal "${width}")
            octal_value(${octal} size)
            if(size EQUAL 0)
                set(size 256)
            endif()
            list(APPEND sizes ${size})
        endforeach()
    endif()
    if(NOT sizes STREQUAL ICON_SIZES)
        string(APPEND problems "\n  icon 108 holds the sizes \"${sizes}\", not \"${ICON_SIZES}\"")
    endif()
endif()

if(MANIFEST)
    expect("1 24 /* RT_MANIFEST */" "manifest")
    expect("PerMonitorV2" "manifest's DPI awareness")
    expect("name=\"\"Microsoft.Windows.Common-Controls\"\" version=\"\"6.0.0.0\"\"" "manifest's controls")
    foreach(system IN ITEMS
            8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a  # Windows 10 and 11
            1f676c76-80e1-4239-95bb-83d0f6d0da78  # Windows 8.1
            4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38  # Windows 8
            35138b9a-5d96-4fbd-8e2d-a2440225f93a) # Windows 7
        expect("supportedOS Id=\"\"{${system}}\"\"" "manifest's systems")
    endforeach()
endif()

if(problems)
    message(FATAL_ERROR "${BINARY}:${problems}")
endif()
message(STATUS "${BINARY} carries its resources")
