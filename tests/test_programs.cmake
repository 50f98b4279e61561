# The one description of the test programs, read by the Linux and the
# Windows build alike. Each tests/*/CMakeLists.txt declares its GoogleTest
# programs with calvex_test_program(); on Linux every case becomes a CTest
# test, on Windows each program runs whole under Wine. What cannot run on
# Windows is named below, once, with the reason; everything else runs on
# both, so a test added on Linux runs under Wine without further ado.

# Programs that exist only on Linux.
set(CALVEX_LINUX_ONLY_PROGRAMS
    # The data generator is a build-machine tool (FreeType, fontconfig,
    # libturbojpeg); Windows ships the data.xq that Linux draws.
    datagen_tests
    # They draw with OpenGL through SDL2 in Xvfb with Mesa; under Wine the
    # game's drawing is checked by end_to_end_wine.
    default_frames_test
    english_help_frame_test
    frame_picture_scene_test
    hidden_window_rest_test
    lettered_tiles_frame_test
    renderer_assets_test
    scaled_frame_test
    scene_geometry_test
    screen_pages_frame_test
    screens_frame_test
    seeded_play_frame_test
    statistics_panel_frame_test
    text_overlay_test
    # Holds the key names against SDL's, whose keys Windows does not use.
    key_names_sdl_test
)

# Sources of shared programs that are left out on Windows.
set(CALVEX_LINUX_ONLY_SOURCES
    # Hides the Linux display to see the box give up; end_to_end_wine shows
    # and closes the Windows box.
    about_test.cpp
    # Reads the ELF dynamic symbol table with nm; tessork_exports reads the
    # DLL's export table instead.
    exports_test.cpp
    # Their pictures come from the Linux encoder libraries (libjpeg, libpng,
    # giflib); on Windows gdiplus_codec_test checks the codec.
    decoded_picture.cpp
    jpeg_image_gif_test.cpp
    jpeg_image_jpeg_test.cpp
    jpeg_image_png_test.cpp
    jpeg_image_test.cpp
    jpeg_image_capped_test.cpp
    # Cap their address space in a forked child, which Windows has not.
    archive_handle_memory_test.cpp
    bmp_codec_memory_test.cpp
    # The limit of the Linux JPEG reader (libjpeg); Windows decodes with GDI+.
    jpeg_scan_limit_test.cpp
    # Makes a FIFO and opens a device, POSIX things.
    non_regular_file_test.cpp
    # Plugs a pad in through SDL's virtual joystick; the Windows port reads
    # XInput, which has no virtual pads.
    gamepad_test.cpp
    # File modes, symbolic links and fork, which the Windows packers have not.
    packer_replacement_test.cpp
    staged_output_links_test.cpp
    # The tessork command is a Linux tool.
    tool_interrupt_test.cpp
    tool_test.cpp
    # Runs the data generator (see datagen_tests).
    datagen_run_test.cpp
    # The SDL2 port's event pump fed key events; the win32 port's messages
    # are win32_messages_test's.
    sdl2_fullscreen_keys_test.cpp
    # Xft.dpi, the X11 desktop's scale; Windows scales by the monitor's DPI.
    x11_dpi_test.cpp
    # Mesa's software rasteriser's threads, which the Windows build never
    # loads.
    rasteriser_threads_test.cpp
    # The SDL2 port's sample conversion, which the win32 port leaves to
    # PlaySoundW.
    wave_samples_test.cpp
    # The SDL2 port's output, open only while sounds come, seen from SDL's
    # threads in Linux's /proc; PlaySoundW keeps nothing open between sounds.
    sdl2_sound_output_test.cpp
    # Reads the thread's name from Linux's /proc.
    thread_name_test.cpp
    # A FIFO where the player's files should be, a folder without write
    # permission, links planted or made by dotfile managers, file modes and
    # POSIX time zones, POSIX things.
    profile_posix_test.cpp
    planted_files_test.cpp
    profile_links_test.cpp
)

# Libraries of shared programs that Windows has not: the encoders of the
# pictures above.
set(CALVEX_LINUX_ONLY_LIBRARIES tessork_picture_encoders)

# Single cases (GoogleTest patterns) that are left out on Windows.
set(CALVEX_LINUX_ONLY_CASES
    # Compare with coreutils' md5sum, which Wine cannot start.
    *Md5sum*
    # Windows renames nothing over a file that readers hold open, so there
    # the packer fails with the old archive kept, as its rules say, and the
    # repacking case has nothing to race against.
    ArchiveConcurrency.ArchivesRepackedAndRewrittenInPlaceGiveOnlyEntriesOfOneVersion
)

# calvex_test_program(NAME SOURCES files... [LIBRARIES targets...]
#                     [DEPENDS targets...] [DISCOVERY arguments...]
#                     [OWN_MAIN] [RUN_UNDER command... [ENVIRONMENT vars...]]):
# a GoogleTest program from sources relative to the calling CMakeLists.txt.
# DISCOVERY passes further arguments to gtest_discover_tests on Linux.
# OWN_MAIN: the program brings its main(). RUN_UNDER: the program runs whole
# as one test under the given command. ENVIRONMENT: one variable, or several
# for RUN_UNDER, set for the command or for every case.
function(calvex_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 test "OWN_MAIN" ""
                          "SOURCES;LIBRARIES;DEPENDS;DISCOVERY;RUN_UNDER;ENVIRONMENT")
    set_property(GLOBAL APPEND PROPERTY CALVEX_SHARED_TEST_PROGRAMS ${name})
    if(WIN32 AND name IN_LIST CALVEX_LINUX_ONLY_PROGRAMS)
        return()
    endif()
    set(sources "")
    foreach(source IN LISTS test_SOURCES)
        cmake_path(GET source FILENAME file_name)
        if(NOT (WIN32 AND file_name IN_LIST CALVEX_LINUX_ONLY_SOURCES))
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
            list(APPEND sources ${source})
        endif()
    endforeach()
    set(libraries ${test_LIBRARIES})
    if(WIN32)
        list(REMOVE_ITEM libraries ${CALVEX_LINUX_ONLY_LIBRARIES})
    endif()
    if(test_OWN_MAIN)
        list(APPEND libraries GTest::gtest)
    else()
        list(APPEND libraries GTest::gtest_main)
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${libraries})
    if(test_DEPENDS)
        add_dependencies(${name} ${test_DEPENDS})
    endif()
    if(WIN32)
        calvex_add_wine_test(${name})
    elseif(test_RUN_UNDER)
        add_test(NAME ${name} COMMAND ${test_RUN_UNDER} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${test_ENVIRONMENT}")
    else()
        # ENVIRONMENT is a keyword of this function, so it never reaches the
        # cases through the PROPERTIES of DISCOVERY: it is given here, where
        # a second variable would be read as the name of a property.
        set(environment "")
        list(LENGTH test_ENVIRONMENT variables)
        if(variables GREATER 1)
            message(FATAL_ERROR "${name}: its cases take one ENVIRONMENT variable")
        elseif(variables EQUAL 1)
            set(environment PROPERTIES ENVIRONMENT ${test_ENVIRONMENT})
        endif()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${test_DISCOVERY} ${environment})
    endif()
endfunction()

# Fails the configuration when a program in the test folders links
# GoogleTest without calvex_test_program(), and would so escape the Windows
# run. DIRECTORY is walked with its subdirectories.
function(calvex_check_test_programs directory)
    get_property(shared GLOBAL PROPERTY CALVEX_SHARED_TEST_PROGRAMS)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(type STREQUAL "EXECUTABLE" AND libraries MATCHES "GTest::gtest"
           AND NOT target IN_LIST shared)
            message(FATAL_ERROR "${target} links GoogleTest but is not declared with "
                                "calvex_test_program() (tests/test_programs.cmake)")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        calvex_check_test_programs(${subdirectory})
    endforeach()
endfunction()

# calvex_add_wine_test(PROGRAM): runs a test program whole under Wine in the
# shared test prefix (the fixture "wine" of tests/windows), from the folder
# that holds Tessork.dll and data.xq, without the Linux-only cases.
set(CALVEX_TEST_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
function(calvex_add_wine_test program)
    list(JOIN CALVEX_LINUX_ONLY_CASES ":" left_out)
    add_test(NAME ${program} COMMAND ${program} --gtest_filter=-${left_out}
        WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${program} PROPERTIES
        FIXTURES_REQUIRED wine
        ENVIRONMENT "WINEPREFIX=${CALVEX_TEST_WINE_PREFIX};WINEDEBUG=-all")
endfunction()
