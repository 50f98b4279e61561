#!/bin/bash
# The real program under Xvfb, driven through XTEST with xdotool.
# Usage: end_to_end_test.sh CALVEX DATA_XQ CLOSE_TOOL SCREENSHOT_DIR VERSION
set -u
calvex=$(realpath "$1")
data=$(realpath "$2")
close_tool=$(realpath "$3")
shots=$4
version=$5
mkdir -p "$shots"
here=$(dirname "$(realpath "$0")")
source "$here/xvfb_session.sh"
source "$here/end_to_end_scenario.sh"

work=$(mktemp -d)
# The game reads settings and writes records in the scratch folder, never in
# the files of whoever runs the tests.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# start_game DIR [ARGUMENTS...]: runs the game in DIR in the background with
# the arguments; sets game_pid. The program is $program, which a case may
# point at a copy elsewhere.
program=$calvex
start_game() {
    local dir=$1
    shift
    (cd "$dir" && exec env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE="$dir/audio.raw" "$program" "$@" >"$dir/stdout" 2>"$dir/stderr") &
    game_pid=$!
}

keys() { xdotool key --delay 120 "$@"; }

fresh_dir() {
    local dir="$work/$1"
    mkdir -p "$dir"
    [ -n "${2:-}" ] && cp "$2" "$dir/data.xq"
    echo "$dir"
}

# sound_since OFFSET FILE: whether the disk audio output has more than 1000
# bytes that are not silence beyond OFFSET.
sound_since() {
    [ "$(tail -c +$(($1 + 1)) "$2" 2>/dev/null | tr -d '\000' | wc -c)" -gt 1000 ]
}

# The menu starts a game and plays at once (the window finds its data), then
# the game ends with Exit in the menu; ARGUMENTS for the game.
starts_and_exits() {
    start_game "$@"
    wait_window '^Blokrin$' >/dev/null && wait_screen "$(basename "$1")" shows_menu
    local shown=$?
    keys Down Down Down Return
    wait_exit
    [ "$shown" -eq 0 ] && [ "$status" -eq 0 ]
}

start_display

# The menu, play, help and the picture panel; then Exit with Enter. Moving
# the highlight plays the menu sound, which the disk audio output holds.
move_highlight() {
    local before
    before=$(stat -c %s "$1/audio.raw" 2>/dev/null || echo 0)
    keys Down
    wait_until sound_since "$before" "$1/audio.raw"
    check "moving the highlight plays the menu sound" $?
}
plays_through "$(fresh_dir play "$data")"

# A game played in the window leaves its replay, which --verify-replay
# proves, lock by lock; the same replay edited by hand fails with status 1:
# one event's tick moved (its digest no longer matches), or another board at
# a lock, sealed anew.
dir=$(fresh_dir replay "$data")
XDG_DATA_HOME="$dir/data" start_game "$dir"
wait_window '^Blokrin$' >/dev/null && wait_screen replay_menu shows_menu
keys Return
wait_screen replay_play shows_play
keys space space Left space Right Right space Up space
keys Escape Down Down Down Return
wait_exit
played=$(grep -l ' lock ' "$dir"/data/calvex/replays/*.replay 2>/dev/null | head -1)
[ "$status" -eq 0 ] && [ -n "$played" ] && [ "$(grep -c ' lock ' "$played")" -ge 5 ]
check "a game played in the window leaves a replay with its locks (status $status)" $?
"$calvex" --verify-replay "$dir"/data/calvex/replays/*.replay >"$dir/verified" 2>&1
verified=$?
[ "$verified" -eq 0 ] && grep -F "$played: classic, " "$dir/verified" | grep -q ': OK$'
passed=$?
check "the replay of the game in the window verifies (status $verified: $(cat "$dir/verified"))" $passed
# The first event that is alone at its tick and can move one tick on.
moved=$(awk '/^[0-9]+ / { n++; t[n] = $1; l[n] = NR }
    END { for (i = 2; i < n; i++) if (t[i] > t[i-1] && t[i] + 1 < t[i+1]) { print l[i]; exit } }' "$played")
awk -v at="${moved:-0}" 'NR == at { $1 = $1 + 1 } { print }' "$played" >"$dir/moved.replay"
"$calvex" --verify-replay "$dir/moved.replay" >"$dir/moved" 2>&1
verified=$?
[ -n "$moved" ] && [ "$verified" -eq 1 ] && ! cmp -s "$played" "$dir/moved.replay" &&
    grep -qxF "$dir/moved.replay: FAILED (the digest does not match: the replay was changed)" "$dir/moved"
passed=$?
check "the replay with one event's tick moved fails (status $verified: $(cat "$dir/moved"))" $passed
# The first lock's checksum with its last digit changed, the digest made anew.
# A lock stands among the events of its tick's line, its checksum after it.
lock=$(awk '/^[0-9]+ / { for (i = 2; i < NF; i++) if ($i == "lock") { print $1; exit } }' "$played")
awk '/^[0-9]+ / && !done { for (i = 2; i < NF; i++) if ($i == "lock") {
        $(i + 1) = substr($(i + 1), 1, 7) (substr($(i + 1), 8) == "0" ? "1" : "0"); done = 1; break } }
    { print }' "$played" | sed '$d' >"$dir/board.replay"
printf 'md5 %s\n' "$(md5sum <"$dir/board.replay" | cut -d' ' -f1)" >>"$dir/board.replay"
"$calvex" --verify-replay "$dir/board.replay" >"$dir/board" 2>&1
verified=$?
[ "$verified" -eq 1 ] &&
    grep -qxF "$dir/board.replay: FAILED (the board differs at the lock of tick $lock)" "$dir/board"
passed=$?
check "the replay with another board at its first lock fails there (status $verified: $(cat "$dir/board"))" $passed

# Closing the window.
dir=$(fresh_dir close "$data")
start_game "$dir"
window=$(wait_window '^Blokrin$')
wait_screen close shows_menu
"$close_tool" "$window"
wait_exit
[ "$status" -eq 0 ]
check "closing the window exits with status 0 (got $status)" $?

# Where data.xq is found from a working directory without one: beside the
# program, in the installed share folder of a moved prefix, or where --data
# names it.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/share/calvex"
cp "$calvex" "$prefix/bin/"
program="$prefix/bin/$(basename "$calvex")"
cp "$data" "$prefix/bin/data.xq"
starts_and_exits "$(fresh_dir beside-program)"
check "data.xq beside the program is found from another folder" $?
mv "$prefix/bin/data.xq" "$prefix/share/calvex/data.xq"
starts_and_exits "$(fresh_dir installed-share)"
check "data.xq in ../share/calvex/ of the program's folder is found" $?
program=$calvex
starts_and_exits "$(fresh_dir named)" --data "$data"
check "--data names the archive outright" $?

# --window opens the window at another size; --fullscreen starts the game
# (Xvfb has no window manager to make it fullscreen).
dir=$(fresh_dir sized "$data")
start_game "$dir" --window 640x480
window=$(wait_window '^Blokrin$')
window_size() { xdotool getwindowgeometry "$window" 2>/dev/null | grep -o '[0-9]*x[0-9]*$'; }
window_is() { [ "$(window_size)" = "$1" ]; }
wait_until window_is 640x480
check "--window 640x480 opens a window of 640 x 480 pixels" $?
"$close_tool" "$window"
wait_exit
starts_and_exits "$(fresh_dir fullscreen)" --data "$data" --fullscreen
check "--fullscreen starts the game" $?

# A desktop that draws its fonts at 192 dpi (the X resource Xft.dpi) gets a
# window twice the size; the resource goes again for the cases after.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
dir=$(fresh_dir high-dpi "$data")
start_game "$dir"
window=$(wait_window '^Blokrin$')
wait_until window_is 1600x1200
opened=$?
check "at Xft.dpi 192 the window opens at 1600 x 1200 (got $(window_size))" "$opened"
"$close_tool" "$window"
wait_exit
xprop -root -remove RESOURCE_MANAGER

# A missing and a damaged archive: the box, one line naming every path tried
# and why it failed, and status 1. The program runs from the moved prefix,
# whose own folders have no data.xq, so every path tried is known.
corrupt="$work/corrupt.xq"
damaged_copy "$data" "$corrupt"
rm "$prefix/share/calvex/data.xq"
program="$prefix/bin/$(basename "$calvex")"
for case in missing damaged; do
    if [ "$case" = missing ]; then dir=$(fresh_dir "$case"); else dir=$(fresh_dir "$case" "$corrupt"); fi
    start_game "$dir"
    box=$(wait_window '警告!')
    check "a $case data.xq shows the warning box" $?
    [ -n "$box" ] && wait_until dismissed "$box"
    wait_exit
    [ "$status" -eq 1 ]
    check "a $case data.xq ends with status 1 (got $status)" $?
    reason=$([ "$case" = missing ] && echo missing || echo 'failed its integrity check')
    expected="calvex: no usable data archive: data.xq ($reason), $prefix/bin/data.xq (missing), $prefix/share/calvex/data.xq (missing); reinstall the game or name the archive with --data PATH"
    grep -qxF "$expected" "$dir/stderr"
    check "a $case data.xq: standard error names every path tried and why" $?
done
program=$calvex

# SIGTERM, SIGINT and a hang-up each end the game as closing its window
# does: the teardown runs and the status is 0.
for signal in TERM INT HUP; do
    dir=$(fresh_dir "signal-$signal" "$data")
    start_game "$dir"
    wait_window '^Blokrin$' >/dev/null
    check "the game's window opens before SIG$signal" $?
    kill -s "$signal" "$game_pid"
    wait_exit
    [ "$status" -eq 0 ]
    check "SIG$signal ends the game with status 0 (got $status)" $?
done

# The command line: --help and --version on standard output with status 0,
# an unknown option refused with the usage on standard error and status 2.
dir=$(fresh_dir command-line)
"$calvex" --help >"$dir/help" 2>"$dir/help.err"
[ $? -eq 0 ] && grep -q '^Usage: calvex' "$dir/help" && [ ! -s "$dir/help.err" ]
check "--help prints the usage and exits with status 0" $?
"$calvex" --version >"$dir/version" 2>&1
[ $? -eq 0 ] && grep -qx "calvex $version" "$dir/version"
check "--version prints \"calvex $version\" and exits with status 0" $?
"$calvex" --fly >"$dir/fly" 2>"$dir/fly.err"
[ $? -eq 2 ] && [ ! -s "$dir/fly" ] && head -1 "$dir/fly.err" | grep -qF "unknown option '--fly'" &&
    grep -q '^Usage: calvex' "$dir/fly.err"
check "an unknown option prints the usage on standard error and exits with status 2" $?

# Output that cannot be written, as on a full disk: status 1 and the cause,
# whatever the option printed.
for option in --help --version --records --print-settings; do
    XDG_DATA_HOME="$dir" XDG_CONFIG_HOME="$dir" "$calvex" "$option" >/dev/full 2>"$dir/full.err"
    status=$?
    said=$(cat "$dir/full.err")
    [ "$status" -eq 1 ] && [ "$said" = "calvex: write error: No space left on device" ]
    check "$option on a full disk exits with status 1 and says why (got $status: $said)" $?
done

# No display at all: one line on standard error that names the variables,
# nothing before it, status 1, and no invisible game on another driver.
dir=$(fresh_dir headless "$data")
(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$calvex" >"$dir/stdout" 2>"$dir/stderr")
status=$?
[ "$status" -eq 1 ] && [ "$(cat "$dir/stderr")" = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start calvex in a graphical session" ]
check "without a display one line says so and the status is 1 (got $status)" $?

report
