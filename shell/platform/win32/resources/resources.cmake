# The Windows resources of the two binaries, compiled with windres: the
# game's icon (108, the one the window class loads), the application
# manifest, and the file properties of Calvex.exe and Tessork.dll.
enable_language(RC)
set(CALVEX_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
# FILEVERSION takes four numbers.
set(CALVEX_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
set(CALVEX_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
# The copyright line of LICENSE, and the licence.
set(CALVEX_COPYRIGHT "Copyright (c) 2026-2027 The Calvex project. MIT License.")

# The icon from CALVEX_ICON_PICTURES, the pictures the Linux build's
# generator draws, copied into this build by the target game_data.
set(CALVEX_ICON ${CMAKE_BINARY_DIR}/resources/calvex.ico)
add_custom_command(
    OUTPUT ${CALVEX_ICON}
    COMMAND sh ${CALVEX_RESOURCE_DIR}/make_icon.sh ${CALVEX_ICON} ${CALVEX_ICON_PICTURES}
    DEPENDS ${CALVEX_RESOURCE_DIR}/make_icon.sh ${CALVEX_ICON_PICTURES}
    COMMENT "Assembling calvex.ico"
    VERBATIM
)
add_custom_target(calvex_icon DEPENDS ${CALVEX_ICON})
add_dependencies(calvex_icon game_data)

# calvex_add_resources(TARGET FILE_NAME FILE_TYPE DESCRIPTION [LINES...]):
# compiles into TARGET the file properties of FILE_NAME (FILE_TYPE VFT_APP or
# VFT_DLL) and the resource script LINES.
function(calvex_add_resources target file_name file_type description)
    set(CALVEX_FILE_NAME ${file_name})
    set(CALVEX_FILE_TYPE ${file_type})
    set(CALVEX_DESCRIPTION ${description})
    cmake_path(GET file_name STEM CALVEX_INTERNAL_NAME)
    list(JOIN ARGN "\n" CALVEX_RESOURCE_LINES)
    set(CALVEX_VERSION_INFO ${CMAKE_BINARY_DIR}/resources/${target}_version.rc)
    configure_file(${CALVEX_RESOURCE_DIR}/version_info.rc.in ${CALVEX_VERSION_INFO} @ONLY)
    set(script ${CMAKE_BINARY_DIR}/resources/${target}.rc)
    configure_file(${CALVEX_RESOURCE_DIR}/calvex.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
endfunction()

set(CALVEX_DESCRIPTION "Calvex, a falling-block puzzle game")
set(calvex_manifest ${CMAKE_BINARY_DIR}/resources/Calvex.exe.manifest)
configure_file(${CALVEX_RESOURCE_DIR}/calvex.manifest ${calvex_manifest} @ONLY)
calvex_add_resources(Calvex Calvex.exe VFT_APP "${CALVEX_DESCRIPTION}"
    "108 ICON \"${CALVEX_ICON}\""
    "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${calvex_manifest}\"")
set_source_files_properties(${CMAKE_BINARY_DIR}/resources/Calvex.rc TARGET_DIRECTORY Calvex PROPERTIES
    OBJECT_DEPENDS "${CALVEX_ICON};${calvex_manifest}")
add_dependencies(Calvex calvex_icon)

calvex_add_resources(Tessork Tessork.dll VFT_DLL
    "Tessork, the archive and picture library of Calvex")
