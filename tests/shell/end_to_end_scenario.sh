# shellcheck shell=bash
# The scenario that the Linux and the Wine end-to-end runs share; sourced
# after xvfb_session.sh, not run. The sourcing script defines
#   start_game DIR [ARGUMENTS...]  starts the game in DIR, sets game_pid
#   keys KEY...                    sends the keys with its own delay
# and may define
#   move_highlight DIR             moves the menu's highlight down in the run
#                                  in DIR, and checks what that does beyond
#                                  drawing
# and sets shots, the folder of the screenshots.

move_highlight() { keys Down; }

# plays_through DIR: the menu, the help, play, the picture panel and the
# sound-off notice in a game started in DIR; then Exit with Enter, status 0.
# Each step is a check; window is the game's window.
plays_through() {
    local dir=$1
    start_game "$dir"
    window=$(wait_window '^Blokrin$')
    check "the window appears" $?
    # What the game said when it did not come up, to tell the cause afterwards.
    [ -n "$window" ] || sed 's/^/    game: /' "$dir/stderr"
    wait_screen menu shows_menu
    check "the menu scene is drawn" $?
    move_highlight "$dir"
    keys Down Return
    wait_screen help shows_help
    check "Down, Down, Enter open the help screen" $?
    keys Escape
    wait_screen play1 shows_play
    check "Escape starts play" $?
    wait_screen play2 shows_play_after "$shots/play1.png"
    check "the piece falls" $?
    xdotool keydown q keydown x
    wait_screen panel shows_panel
    check "Q held with X shows the picture panel" $?
    xdotool keyup x keyup q
    wait_screen board shows_play
    check "letting go of X and Q brings the board back" $?
    ! shows_sound_off "$shots/board.png"
    check "no sound-off notice while the sound is on" $?
    keys m
    wait_screen sound_off shows_sound_off
    check "M turns the sound off and shows the notice" $?
    keys Escape Down Down Down Return
    wait_exit
    [ "$status" -eq 0 ]
    check "Down, Down, Down, Enter exits with status 0 (got $status)" $?
}

# damaged_copy DATA_XQ OUT: a copy of the archive with one byte in its
# middle changed, which its seal no longer matches.
damaged_copy() {
    cp "$1" "$2"
    local size
    size=$(stat -c %s "$2")
    printf '\x5a' | dd of="$2" bs=1 seek=$((size / 2)) conv=notrunc status=none
}
