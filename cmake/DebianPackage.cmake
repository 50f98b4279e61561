# The Debian packages, built with `cpack -G DEB` (tools/package) from the
# install rules of LinuxInstall.cmake, one package per component, split as
# Debian splits a shared library:
#   calvex          the game (in /usr/games), its data, desktop entry, icons
#                   and manual (game)
#   libtessork1     libtessork.so.1, what programs load (library)
#   libtessork-dev  the header, libtessork.so, pkg-config and CMake files
#                   (development)
#   tessork         the tessork command and its manual (tools)
# Every package installs into /usr, the library and its development files
# in the multiarch folder usr/lib/<triplet>/ (MultiarchLibraries.cmake). Its
# run-time dependencies are computed from the binaries by dpkg-shlibdeps.
# tools/package makes them from a release build (ReleaseBuild.cmake); two
# such builds of one commit give the same bytes: CPack stamps every file and
# archive member with SOURCE_DATE_EPOCH, taken from the last commit when it
# is not set (DebianStaging.cmake).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Calvex developers")
set(CPACK_PACKAGE_CONTACT "The Calvex developers <calvex@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game library development tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://calvex.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs link the library of the same build, which no installed
# package provides yet: dpkg-shlibdeps finds it in the build tree, and the
# dependency on libtessork1 is named outright.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/assetlib)
set(calvex_on_the_library "libtessork1 (= ${PROJECT_VERSION})")
# The game in /usr/games, no library search paths, no .comment sections,
# the same modes whatever the umask, and the time stamp.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStaging.cmake)
set(CPACK_CALVEX_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_CALVEX_OBJCOPY ${CMAKE_OBJCOPY})
# What CPack cannot say: Multi-Arch, and no ldconfig calls in the library's
# maintainer scripts (DebianControl.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianControl.cmake)
set(CPACK_CALVEX_MULTI_ARCH libtessork1=same libtessork-dev=same)
# The control files get the modes Debian gives them, not the checkout's.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A shlibs file in every package that holds a shared library.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME calvex)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# What the binaries do not name: the face the game's Chinese text is drawn
# in, and libGL.so.1, which SDL loads when it makes the OpenGL context.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "${calvex_on_the_library}, fonts-wqy-zenhei, libgl1")
set(CPACK_DEBIAN_GAME_DESCRIPTION "falling-block puzzle game in 3-D
Calvex is a single-player falling-block puzzle drawn in 3-D with OpenGL:
every cell is a textured cube seen in perspective. Pieces of four cells
enter a well ten cells wide and twenty deep; shift, turn and drop them so
that full rows vanish. Two ways of playing, Classic and Challenge, a help
screen and sound effects.
.
It is played from the keyboard or a gamepad, with keys of the player's
choosing. It speaks Chinese or English: the locale decides, or the option
--lang en, or language = en in its settings file.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libtessork1)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# The loader's cache is refreshed through dpkg's ldconfig trigger. The
# symbols file names each export with its version node and the version that
# brought it, read from the library's version script: node TESSORK_X.Y came
# with release X.Y.0.
include(${PROJECT_SOURCE_DIR}/cmake/ExportList.cmake)
set(calvex_version_script ${PROJECT_SOURCE_DIR}/assetlib/tessork.map)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${calvex_version_script})
read_export_versions(${calvex_version_script} calvex_exports)
set(calvex_symbol_lines "")
foreach(export IN LISTS calvex_exports)
    string(REGEX REPLACE "^.*@" "" node ${export})
    if(NOT node MATCHES "^TESSORK_([0-9]+\\.[0-9]+)$")
        message(FATAL_ERROR "${calvex_version_script}: the node ${node} is not named TESSORK_X.Y")
    endif()
    set(version ${CMAKE_MATCH_1}.0)
    list(APPEND calvex_symbol_lines " ${export} ${version}" " ${node}@${node} ${version}")
endforeach()
list(REMOVE_DUPLICATES calvex_symbol_lines)
list(SORT calvex_symbol_lines)
list(JOIN calvex_symbol_lines "\n" calvex_symbol_lines)
set(calvex_symbols ${CALVEX_GENERATED_DIR}/symbols)
file(CONFIGURE OUTPUT ${calvex_symbols} CONTENT
"libtessork.so.${PROJECT_VERSION_MAJOR} libtessork1 #MINVER#
* Build-Depends-Package: libtessork-dev
${calvex_symbol_lines}
")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/debian/triggers ${calvex_symbols})
# The about box is SDL's message box, loaded only when it is shown.
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SUGGESTS libsdl2-2.0-0)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "MD5 digests, sealed XQ archives and picture decoding
Tessork computes MD5 digests of files, packs loose files into a sealed XQ
archive, verifies such an archive and hands back single entries by name,
and turns JPEG, PNG, GIF and BMP pictures into arrays of 24-bit RGB
pixels, behind a plain C interface.
.
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtessork-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS ${calvex_on_the_library})
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "MD5 digests, sealed XQ archives and picture decoding (development)
Tessork computes MD5 digests of files, packs loose files into a sealed XQ
archive, verifies such an archive and hands back single entries by name,
and turns encoded pictures into arrays of 24-bit RGB pixels.
.
This package holds the header tessork.h, the pkg-config file and the CMake
package (find_package(Tessork) gives Tessork::tessork).")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME tessork)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS ${calvex_on_the_library})
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "pack, check and unpack XQ archives
The tessork command packs loose files into sealed XQ archives, verifies
them against their seal, lists and extracts their entries and prints MD5
digests in the format of md5sum, on top of the Tessork library.")

# Each package's copyright and changelog, as Debian asks of every package.
# They go only into the packages, not into a plain `cmake --install`.
set(calvex_changelog ${CALVEX_GENERATED_DIR}/changelog.gz)
calvex_add_compressed(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${calvex_changelog})
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} variable)
    set(package ${CPACK_DEBIAN_${variable}_PACKAGE_NAME})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${calvex_changelog}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()
# What lintian takes for a misspelling in the game's binary, and is not.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/calvex.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME calvex
    COMPONENT game EXCLUDE_FROM_ALL)

include(CPack)
