#!/bin/bash
# The real program under Xvfb, driven through XTEST with xdotool.
# Usage: end_to_end_test.sh CALVEX DATA_XQ CLOSE_TOOL SCREENSHOT_DIR
set -u
calvex=$(realpath "$1")
data=$(realpath "$2")
close_tool=$(realpath "$3")
shots=$4
mkdir -p "$shots"
source "$(dirname "$(realpath "$0")")/xvfb_session.sh"

work=$(mktemp -d)
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# start_game DIR: runs the game in DIR in the background; sets game_pid.
start_game() {
    (cd "$1" && exec env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE="$1/audio.raw" "$calvex" >"$1/stdout" 2>"$1/stderr") &
    game_pid=$!
}

keys() { xdotool key --delay 120 "$@"; }

fresh_dir() {
    local dir="$work/$1"
    mkdir -p "$dir"
    [ -n "${2:-}" ] && cp "$2" "$dir/data.xq"
    echo "$dir"
}

start_display

# The menu, play, help and the picture panel; then Exit with Enter.
dir=$(fresh_dir play "$data")
start_game "$dir"
window=$(wait_window '^Blokrin$')
check "the window appears" $?
sleep 1
shot menu
[ "$(lit "$shots/menu.png")" -gt 20000 ]
check "the menu scene is drawn within a second" $?
before=$(stat -c %s "$dir/audio.raw" 2>/dev/null || echo 0)
keys Down
sleep 0.5
[ "$(tail -c +$((before + 1)) "$dir/audio.raw" | tr -d '\000' | wc -c)" -gt 1000 ]
check "moving the highlight plays the menu sound" $?
keys Down Return
sleep 0.8
shot help
keys Escape
sleep 1.2
shot play1
sleep 1.2
shot play2
differs "$shots/play1.png" "$shots/play2.png"
check "Escape starts play and the piece falls" $?
xdotool keydown q keydown x
sleep 0.5
shot panel
xdotool keyup x keyup q
differs "$shots/help.png" "$shots/play1.png"
check "the help screen differs from the board" $?
differs "$shots/panel.png" "$shots/play2.png"
check "the picture panel replaces the board" $?
keys Escape Down Down Down Return
wait_exit
[ "$status" -eq 13 ]
check "Down, Down, Down, Enter exits with status 13 (got $status)" $?

# Closing the window.
dir=$(fresh_dir close "$data")
start_game "$dir"
window=$(wait_window '^Blokrin$')
sleep 0.5
"$close_tool" "$window"
wait_exit
[ "$status" -eq 0 ]
check "closing the window exits with status 0 (got $status)" $?

# A missing and a damaged archive.
corrupt="$work/corrupt.xq"
cp "$data" "$corrupt"
size=$(stat -c %s "$corrupt")
printf '\x5a' | dd of="$corrupt" bs=1 seek=$((size / 2)) conv=notrunc status=none
for case in missing damaged; do
    if [ "$case" = missing ]; then dir=$(fresh_dir "$case"); else dir=$(fresh_dir "$case" "$corrupt"); fi
    start_game "$dir"
    box=$(wait_window '警告!')
    check "a $case data.xq shows the warning box" $?
    [ -n "$box" ] && xdotool key --window "$box" Return
    wait_exit
    [ "$status" -eq 0 ]
    check "a $case data.xq ends with status 0 (got $status)" $?
done

# No display at all: the window message on standard error, status 0, and no
# invisible game on a display-less video driver.
dir=$(fresh_dir headless "$data")
(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$calvex" >"$dir/stdout" 2>"$dir/stderr")
status=$?
[ "$status" -eq 0 ] && grep -q '注册窗口失败,程序错误.' "$dir/stderr"
check "without a display the window message is written and the status is 0 (got $status)" $?

report
