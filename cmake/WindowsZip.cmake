# Packs FOLDER (a folder of WORKING_DIR) into the zip ZIP so that the same
# files always give the same bytes: members in sorted order, every one
# stamped with SOURCE_DATE_EPOCH (the last commit of SOURCE_DIR unless set)
# in UTC, modes 755 or 644 whatever the umask, and no extra fields (zip -X),
# which would hold the times of the last access and change.
# Run as: cmake -DFOLDER=... -DZIP=... -DWORKING_DIR=... -DSOURCE_DIR=... -P WindowsZip.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/FileModes.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)

find_program(ZIP_PROGRAM zip REQUIRED)
calvex_source_date_epoch(${SOURCE_DIR} epoch)
calvex_normalise_modes(${WORKING_DIR}/${FOLDER})

file(GLOB_RECURSE members LIST_DIRECTORIES true RELATIVE ${WORKING_DIR} ${WORKING_DIR}/${FOLDER}/*)
list(APPEND members ${FOLDER})
list(SORT members)
execute_process(COMMAND touch -h -d @${epoch} ${members}
                WORKING_DIRECTORY ${WORKING_DIR} COMMAND_ERROR_IS_FATAL ANY)

list(JOIN members "\n" member_lines)
set(member_list ${WORKING_DIR}/${FOLDER}.members)
file(WRITE ${member_list} "${member_lines}\n")
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -X -q -@ ${ZIP}
                INPUT_FILE ${member_list} WORKING_DIRECTORY ${WORKING_DIR}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${member_list})
