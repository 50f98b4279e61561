# What `cmake --install BUILD --prefix P` puts under P, in the GNU install
# directories: the game with its data, desktop entry, icons, metainfo and
# manual; the library with its header, pkg-config file and CMake package;
# the tessork command with its manual. Each file belongs to the component
# of the Debian package that ships it (DebianPackage.cmake).

set(CALVEX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging/linux)
# Folders made by the install get the same modes whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CALVEX_GENERATED_DIR ${CMAKE_BINARY_DIR}/packaging)

# Installed programs find libtessork.so.1 in the prefix's own library folder
# wherever the prefix lies. The Debian packages, installed into /usr, drop
# that search path (DebianPackage.cmake).
file(RELATIVE_PATH calvex_bin_to_lib
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(Calvex tessork PROPERTIES
    INSTALL_RPATH "$ORIGIN/${calvex_bin_to_lib}")
# A release build names the library's build folder relative to $ORIGIN only
# (ReleaseBuild.cmake): an absolute one would stay in the packaged game's
# string table. The game finds the library through that path as well.
if(CALVEX_RELEASE_BUILD)
    set_target_properties(Calvex PROPERTIES BUILD_RPATH "")
endif()

install(TARGETS Calvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(TARGETS tessork RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)

install(TARGETS Tessork EXPORT TessorkTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT library
        NAMELINK_COMPONENT development)
set_target_properties(Tessork PROPERTIES EXPORT_NAME tessork)
install(FILES assetlib/tessork.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

# pkg-config: the file names the prefix it is installed under, known only
# at install time (`cmake --install --prefix`, or /usr when CPack installs the
# packages), so that pkg-config recognises /usr/include and the system's
# library folder and leaves them out of the flags.
set(calvex_pc_template ${CALVEX_GENERATED_DIR}/tessork.pc.in)
set(calvex_pc_prefix "@prefix@")
configure_file(${CALVEX_PACKAGING_DIR}/tessork.pc.in ${calvex_pc_template} @ONLY)
install(CODE "
    string(RANDOM LENGTH 12 tessork_pc_folder)
    set(tessork_pc_folder \"${CALVEX_GENERATED_DIR}/tessork-pc-\${tessork_pc_folder}\")
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${calvex_pc_template}\" \"\${tessork_pc_folder}/tessork.pc\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig\"
         TYPE FILE FILES \"\${tessork_pc_folder}/tessork.pc\")
    file(REMOVE_RECURSE \"\${tessork_pc_folder}\")"
    COMPONENT development)

# find_package(Tessork) gives the imported target Tessork::tessork.
include(CMakePackageConfigHelpers)
set(calvex_cmake_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tessork)
install(EXPORT TessorkTargets NAMESPACE Tessork::
    DESTINATION ${calvex_cmake_package_dir} COMPONENT development)
configure_package_config_file(${CALVEX_PACKAGING_DIR}/TessorkConfig.cmake.in
    ${CALVEX_GENERATED_DIR}/TessorkConfig.cmake
    INSTALL_DESTINATION ${calvex_cmake_package_dir})
write_basic_package_version_file(${CALVEX_GENERATED_DIR}/TessorkConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CALVEX_GENERATED_DIR}/TessorkConfig.cmake
              ${CALVEX_GENERATED_DIR}/TessorkConfigVersion.cmake
    DESTINATION ${calvex_cmake_package_dir} COMPONENT development)

# The game's data, where the game looks for it relative to its executable.
install(FILES ${CALVEX_DATA_ARCHIVE}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/calvex COMPONENT game)

# The desktop: menu entry, icons, metainfo.
install(FILES ${CALVEX_PACKAGING_DIR}/calvex.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
foreach(size IN LISTS CALVEX_ICON_SIZES)
    install(FILES ${CALVEX_ICON_DIR}/calvex-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME calvex.png COMPONENT game)
endforeach()
# AppStream names the metainfo file after the component's id.
install(FILES ${CALVEX_PACKAGING_DIR}/calvex.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    RENAME org.example.Calvex.metainfo.xml COMPONENT game)

# Manual pages and the Debian changelogs are shipped compressed, as Debian
# does; man reads them as they are. gzip -n keeps no name or time, so the
# output depends on the text only.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(calvex_add_compressed source compressed)
    get_filename_component(name ${compressed} NAME)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${compressed}
        DEPENDS ${source}
        VERBATIM)
    string(MAKE_C_IDENTIFIER ${name} target)
    add_custom_target(compress_${target} ALL DEPENDS ${compressed})
endfunction()

foreach(page calvex.6:game tessork.1:tools)
    string(REPLACE ":" ";" page ${page})
    list(GET page 0 file)
    list(GET page 1 component)
    string(REGEX MATCH "[0-9]$" section ${file})
    calvex_add_compressed(${CALVEX_PACKAGING_DIR}/${file} ${CALVEX_GENERATED_DIR}/${file}.gz)
    install(FILES ${CALVEX_GENERATED_DIR}/${file}.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endforeach()
