# On Debian and its derivatives the library goes into the multiarch folder
# lib/<triplet>/ (lib/x86_64-linux-gnu/), as Debian's own libraries do, under
# every prefix: /usr for the packages, /usr/local or any other for a plain
# install. The loader and pkg-config of such a system search
# /usr/local/lib/<triplet>/ as well. GNUInstallDirs picks that folder only
# for the prefix /usr, known at configure time, while CPack installs the
# packages into /usr from a build configured for any prefix.
if(WIN32 OR NOT CMAKE_LIBRARY_ARCHITECTURE OR NOT EXISTS /etc/debian_version)
    return()
endif()
set(calvex_multiarch_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE})
# A build folder configured before keeps GNUInstallDirs' "lib" in its cache;
# it is replaced once, and a folder given later by hand is kept.
if(NOT CALVEX_MULTIARCH_LIBDIR_CHOSEN AND "$CACHE{CMAKE_INSTALL_LIBDIR}" STREQUAL "lib")
    set(calvex_replace FORCE)
endif()
set(CMAKE_INSTALL_LIBDIR ${calvex_multiarch_libdir}
    CACHE PATH "Object code libraries (${calvex_multiarch_libdir})" ${calvex_replace})
set(CALVEX_MULTIARCH_LIBDIR_CHOSEN ON CACHE INTERNAL "CMAKE_INSTALL_LIBDIR was set to the multiarch folder")
