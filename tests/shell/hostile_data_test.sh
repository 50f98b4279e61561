#!/bin/bash
# The real program under Xvfb started on hostile data.xq files (see
# hostile_data_archives.cpp): within START_SECONDS of its start each shows
# either the game's window with a frame drawn or the warning box. Where the
# game shows, its menu comes, Down (which plays the menu sound) leaves it
# drawing and closing its window ends it with status 0; where the box
# shows, Enter closes it and the game ends with status 1. Any other status
# is a crash, and every wait has a deadline.
# Usage: hostile_data_test.sh CALVEX DATA_XQ ARCHIVE_MAKER CLOSE_TOOL
#                             SCREENSHOT_DIR START_SECONDS
set -u
calvex=$(realpath "$1")
data=$(realpath "$2")
maker=$(realpath "$3")
close_tool=$(realpath "$4")
shots=$5
start_seconds=$6
mkdir -p "$shots"
source "$(dirname "$(realpath "$0")")/xvfb_session.sh"

work=$(mktemp -d)
# The game reads settings and writes records in the scratch folder, never in
# the files of whoever runs the tests.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
game_pid=""
trap cleanup EXIT

"$maker" "$data" "$work/archives" >"$work/shapes" || { echo "cannot make the archives"; exit 1; }

# start_game NAME: the game in its own folder on the archive NAME; sets
# game_pid and started (milliseconds).
start_game() {
    local dir="$work/$1"
    mkdir -p "$dir"
    started=$(date +%s%3N)
    (cd "$dir" && exec env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
        "$calvex" --data "$work/archives/$1.xq" >"$dir/stdout" 2>"$dir/stderr") &
    game_pid=$!
}

# A frame is drawn when the window's part of the screen has more than a few
# lit pixels; before its first frame the window is black. The screenshot is
# of the root window: import of a window not yet shown waits for it to be
# shown, holding the server grabbed.
window_drawn() {
    window_named '^Blokrin$' >/dev/null && shot "$name" && [ "$(lit "$shots/$name.png")" -gt 1000 ]
}

# shown WINDOW: whether the window is on the screen. A box is found by name
# before it is shown, and takes the keyboard once it is: Enter then reaches
# it.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# first_sight: what the game shows first, "game" or "box"; "ended" when it
# ended before either; nothing at the deadline.
sighted=""
seen_first() {
    local box
    if box=$(window_named '警告!') && shown "$box"; then
        sighted=box
    elif window_drawn; then
        sighted=game
    elif game_ended; then
        sighted=ended
    else
        return 1
    fi
}
first_sight() {
    sighted=""
    wait_until seen_first
    echo "$sighted"
}

# A frame drawn since the screenshot NAME, or the game has ended: a crash is
# not waited out.
drawn_since_or_ended() {
    game_ended || { shot "$1-next" && differs "$shots/$1.png" "$shots/$1-next.png"; }
}

# end_game: waits for the game to end; sets status, 124 when it had to be
# killed at the deadline. The kill is SIGKILL: SDL turns SIGTERM into a quit
# event, which a game stuck in a system call never reads.
end_game() {
    if wait_until game_ended; then
        wait "$game_pid"
        status=$?
    else
        kill -KILL "$game_pid"
        wait "$game_pid"
        status=124
    fi
    game_pid=""
}

# Waits last a few seconds beyond start_seconds, so that a late first sight
# is measured and reported as such.
wait_seconds=$((start_seconds + 5))
start_display

while read -r name expected; do
    start_game "$name"
    seen=$(first_sight)
    elapsed=$(($(date +%s%3N) - started))
    [ "$seen" = "$expected" ] && [ "$elapsed" -le $((start_seconds * 1000)) ]
    check "$name: shows the $expected within $start_seconds s (saw '${seen:-nothing}' after $elapsed ms)" $?
    [ "$seen" = ended ] && tail -n 20 "$work/$name/stderr"
    if [ "$seen" = game ]; then
        wait_screen "$name-menu" shows_menu
        check "$name: the menu is drawn" $?
        xdotool key Down
        shot "$name-down"
        wait_until drawn_since_or_ended "$name-down" && ! game_ended
        check "$name: after Down, which plays the menu sound, the game draws on" $?
        "$close_tool" "$(window_named '^Blokrin$')"
    elif [ "$seen" = box ]; then
        xdotool key Return
    fi
    end_game
    want=$([ "$expected" = game ] && echo 0 || echo 1)
    [ "$status" -eq "$want" ]
    check "$name: ends with status $want (got $status)" $?
    [ "$status" -eq "$want" ] || tail -n 20 "$work/$name/stderr"
done <"$work/shapes"

report
