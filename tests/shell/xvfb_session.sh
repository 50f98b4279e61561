# Helpers shared by the end-to-end scripts that drive a game under Xvfb
# with xdotool; sourced, not run. Every wait is for an event (a window, a
# frame that shows what is expected, the end of the process) and gives up
# at a deadline, so a loaded machine makes the run slower, not flaky. The
# sourcing script sets, if it wants:
#   window_search  xdotool search arguments listing the candidate windows
#                  (default: every window by class)
#   wait_seconds   how long a wait lasts at most (default 30)
#   shots          the folder screenshots go to
#   client_x, client_y  where the game's client area starts in its window
#                  (default 0 0; a window frame moves it)
# and reads game_pid (set it when it starts the game) and status.

# The game speaks the language of the locale: these runs check the Chinese
# it speaks where the locale names none, whatever the caller's locale is.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

window_search=(--class '')
wait_seconds=30
client_x=0
client_y=0
xvfb_pid=""
failures=0
passes=0

check() {  # check NAME CONDITION-STATUS
    if [ "$2" -eq 0 ]; then
        echo "ok: $1"
        passes=$((passes + 1))
    else
        echo "FAILED: $1"
        failures=$((failures + 1))
    fi
}

# Prints the closing count and answers whether every check passed.
report() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# display_taken NUMBER: whether an X server has, or had, that display: its
# lock file, or its socket in the abstract namespace, which clients try
# first and which outlives a lock file that something else removed.
display_taken() {
    [ -e "/tmp/.X$1-lock" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}

xvfb_running() { kill -0 "$xvfb_pid" 2>/dev/null; }
display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
# Our Xvfb answers, or it has given up (its display was taken after all).
display_settled() { ! xvfb_running || display_answers; }

# start_display: an Xvfb of our own on a display number no other server
# holds (away from the numbers xvfb-run -a counts up from), up and
# answering before it returns. The server does not reset when its last
# client leaves: a reset drops connections still being set up, so a game
# that connects as the one before it has gone (SDL opens a probe connection
# and closes it before its own) could find no display. A caller that wants
# the resets sets xvfb_resets=yes first.
start_display() {
    local number
    for _ in $(seq 20); do
        number=$((200 + RANDOM % 700))
        display_taken "$number" && continue
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp \
            $([ "${xvfb_resets:-no}" = yes ] || echo -noreset) 2>/dev/null &
        xvfb_pid=$!
        export DISPLAY=":$number"
        wait_until display_settled && xvfb_running && return 0
        kill "$xvfb_pid" 2>/dev/null
    done
    echo "Xvfb did not start"
    exit 1
}

# wait_until COMMAND...: runs the command every tenth of a second until it
# succeeds; fails once wait_seconds have passed.
wait_until() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# window_named PATTERN: prints the id of the first window whose name
# matches the extended regular expression. Names are read one window at a
# time: xdotool's own name search does not read the UTF-8 names of SDL's
# boxes.
window_named() {
    local id
    for id in $(xdotool search "${window_search[@]}" 2>/dev/null); do
        if xdotool getwindowname "$id" 2>/dev/null | grep -Eq "$1"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# wait_window PATTERN: waits for a window named as window_named finds it and
# prints its id.
wait_window() { wait_until window_named "$1"; }

# dismissed BOX: whether the box is gone; if not, presses Enter in it. A
# box is found by name before it is shown, and keys reach it only when sent
# to its window once it is up, so callers wait until this answers yes.
dismissed() {
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xdotool key --window "$1" Return 2>/dev/null
    return 1
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# wait_exit: waits for the game to end; sets status (124 when it had to be
# killed at the deadline).
wait_exit() {
    if wait_until game_ended; then
        wait "$game_pid"
        status=$?
        return
    fi
    kill "$game_pid"
    wait "$game_pid"
    status=124
}

# game_origin: the top left corner of the game's window on the screen, as
# X+Y; the screen's corner while there is no game window (a box alone).
game_origin() {
    local id WINDOW X Y WIDTH HEIGHT SCREEN
    id=$(window_named '^Blokrin$') &&
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" && [ -n "${X:-}" ] ||
        { echo 0+0; return; }
    echo "$X+$Y"
}

# shot NAME: the screenshot NAME of the 800 x 600 pixels from the game
# window's corner, which the window opens centred on the screen.
# The crop's offset is dropped from the picture, so that later crops count
# from its own corner.
shot() { import -window root -crop "800x600+$(game_origin)" +repage "$shots/$1.png"; }

# shot_shows NAME COMMAND...: takes the screenshot NAME and asks the command,
# given the screenshot's file after its own arguments, whether it shows what
# is expected.
shot_shows() {
    local name=$1
    shift
    shot "$name" && "$@" "$shots/$name.png"
}

# wait_screen NAME COMMAND...: takes the screenshot NAME until it shows what
# the command expects (see shot_shows); fails at the deadline.
wait_screen() { wait_until shot_shows "$@"; }

# lit FILE: how many pixels of the 800 x 600 screenshot are not black.
lit() {
    convert "$1" -threshold 8% -format '%[fx:int(mean*w*h)]' info:
}

# lit_in FILE WIDTH HEIGHT X Y: lit pixels in that rectangle of the client
# area.
lit_in() {
    convert "$1" -crop "${2}x${3}+$((client_x + $4))+$((client_y + $5))" +repage \
        -threshold 8% -format '%[fx:int(mean*w*h)]' info:
}

# What a screenshot shows, told by its parts: the left column of the menu's
# upper buttons (above the help screen's added lines), the title lines of
# the help text, the left wall of the well as play shows it face on, and the
# picture panel that fills the screen.
menu_buttons() { lit_in "$1" 55 200 70 125; }
help_title() { lit_in "$1" 160 70 310 60; }
well_wall() { lit_in "$1" 20 480 328 60; }

shows_menu() { [ "$(menu_buttons "$1")" -gt 2500 ]; }
shows_help() { [ "$(menu_buttons "$1")" -lt 100 ] && [ "$(help_title "$1")" -gt 300 ] &&
               [ "$(well_wall "$1")" -lt 3000 ]; }
shows_play() { [ "$(menu_buttons "$1")" -lt 100 ] && [ "$(well_wall "$1")" -gt 7000 ]; }
shows_panel() { [ "$(lit "$1")" -gt 200000 ]; }
# The sound-off notice at the client area's top left.
sound_off_notice() { lit_in "$1" 240 50 0 0; }
shows_sound_off() { [ "$(sound_off_notice "$1")" -gt 100 ]; }

# shows_play_after FRAME FILE: play, and something moved since FRAME.
shows_play_after() { shows_play "$2" && differs "$1" "$2"; }

differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != "0" ]; }
