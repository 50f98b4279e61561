# tessork_with_debug_info: libtessork.so.1 once more, for a build whose type
# gives no debug information (Release, MinSizeRel), so that its interface
# can be read and compared with the baseline all the same. The entry points,
# whose debug information describes every export and the types of tessork.h
# they use, are compiled again with -g; the rooms below them are the build's
# own. The copy has the library's name, exports and soname, in a folder of
# its own, and is never installed.
get_target_property(calvex_entry_points tessork_core SOURCES)
list(TRANSFORM calvex_entry_points PREPEND ${PROJECT_SOURCE_DIR}/assetlib/)
add_library(tessork_entry_points_with_debug_info OBJECT ${calvex_entry_points})
target_compile_options(tessork_entry_points_with_debug_info PRIVATE -g)
target_compile_definitions(tessork_entry_points_with_debug_info PRIVATE TESSORK_BUILDING_LIBRARY)
target_link_libraries(tessork_entry_points_with_debug_info PUBLIC
    tessork_archive tessork_pictures tessork_about ${CMAKE_DL_LIBS})
set_target_properties(tessork_entry_points_with_debug_info PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

get_target_property(calvex_export_list Tessork LINK_DEPENDS)
add_library(tessork_with_debug_info SHARED)
target_link_libraries(tessork_with_debug_info PRIVATE tessork_entry_points_with_debug_info)
target_link_options(tessork_with_debug_info PRIVATE "LINKER:--version-script=${calvex_export_list}")
set_target_properties(tessork_with_debug_info PROPERTIES
    LINK_DEPENDS ${calvex_export_list}
    OUTPUT_NAME tessork
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/with_debug_info)
