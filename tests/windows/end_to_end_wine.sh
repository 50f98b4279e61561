#!/bin/bash
# The Windows build as a user gets it, under Wine in Xvfb, in a Wine prefix
# made afresh for this run; keys are sent through XTEST with xdotool and
# reach the game as Windows virtual-key codes.
# Usage: end_to_end_wine.sh PACKAGE_DIR ABOUT_PROBE SCREENSHOT_DIR
#   PACKAGE_DIR holds Calvex.exe, Tessork.dll and data.xq; ABOUT_PROBE is a
#   program that ends with what Tessork() returned.
set -u
package=$(realpath "$1")
about_probe=$(realpath "$2")
shots=$3
here=$(dirname "$(realpath "$0")")
mkdir -p "$shots"
source "$here/../shell/xvfb_session.sh"
# Wine gives its X windows UTF-8 names that xdotool reads by name.
window_search=(--name '.')
wait_tenths=150

work=$(mktemp -d)
cleanup() {
    WINEPREFIX="$work/prefix" wineserver --kill 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# start_game DIR [PROGRAM]: runs PROGRAM (Calvex.exe) in DIR in the
# background; sets game_pid. Each run gets a fresh Wine server: an Enter
# sent to the box of an earlier run can linger there and close the next
# run's box at once.
start_game() {
    wineserver --kill 2>/dev/null
    wineserver --wait
    (cd "$1" && exec wine "${2:-Calvex.exe}" >"$1/stdout" 2>"$1/stderr") &
    game_pid=$!
}

keys() { xdotool key --delay 150 "$@"; }

# dismiss BOX: presses Enter in the message box until it is gone; keys
# reach a box only when sent to its window, and only once it is up.
dismiss() {
    for _ in $(seq 10); do
        sleep 0.3
        xdotool getwindowname "$1" >/dev/null 2>&1 || return
        xdotool key --window "$1" Return 2>/dev/null
    done
}

# notice FILE: lit pixels where the sound-off notice stands, at the client
# area's top left, below the title bar and inside the border Wine draws.
notice() {
    convert "$1" -crop 240x50+6+24 +repage -threshold 8% -format '%[fx:int(mean*w*h)]' info:
}

# fresh_dir NAME [DATA_XQ]: a folder with Calvex.exe, Tessork.dll (not for
# NAME no-library) and DATA_XQ as data.xq.
fresh_dir() {
    local dir="$work/$1"
    mkdir -p "$dir"
    cp "$package/Calvex.exe" "$dir/"
    [ "$1" != no-library ] && cp "$package/Tessork.dll" "$dir/"
    [ -n "${2:-}" ] && cp "$2" "$dir/data.xq"
    echo "$dir"
}

"$here/make_wine_prefix.sh" "$work/prefix" || { echo "no Wine prefix"; exit 1; }
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
start_display

# The menu, help, play and the picture panel; then Exit with Enter.
dir=$(fresh_dir play "$package/data.xq")
start_game "$dir"
window=$(wait_window '^Blokrin$')
check "the window appears" $?
sleep 1.5
shot menu
[ "$(lit "$shots/menu.png")" -gt 20000 ]
check "the menu scene is drawn" $?
keys Down Down Return
sleep 1
shot help
differs "$shots/menu.png" "$shots/help.png"
check "Down, Down, Enter open the help screen" $?
keys Escape
sleep 1.2
shot play1
sleep 1.2
shot play2
differs "$shots/play1.png" "$shots/play2.png"
check "Escape starts play and the piece falls" $?
xdotool keydown q keydown x
sleep 0.6
shot panel
xdotool keyup x keyup q
differs "$shots/panel.png" "$shots/play2.png"
check "Q held with X shows the picture panel" $?
keys m
sleep 0.5
shot sound_off
[ "$(notice "$shots/play2.png")" -lt 20 ] && [ "$(notice "$shots/sound_off.png")" -gt 100 ]
check "M turns the sound off and shows the notice" $?
keys Escape Down Down Down Return
wait_exit
[ "$status" -eq 13 ]
check "Down, Down, Down, Enter exits with status 13 (got $status)" $?

# Alt+F4 is a system key: the default handling turns it into a close request.
dir=$(fresh_dir close "$package/data.xq")
start_game "$dir"
window=$(wait_window '^Blokrin$')
sleep 0.5
keys alt+F4
wait_exit
[ "$status" -eq 0 ]
check "Alt+F4 closes the window with status 0 (got $status)" $?

# Without Tessork.dll the loader refuses the program before it runs: no
# window and no box, and a failure status from the loader.
dir=$(fresh_dir no-library "$package/data.xq")
start_game "$dir"
wait_exit
[ "$status" -ne 0 ] && [ "$status" -ne 124 ]
check "without Tessork.dll the program does not start (status $status)" $?
! xdotool search --name 'Blokrin' >/dev/null 2>&1
check "without Tessork.dll no window or box shows" $?

# A missing and a damaged archive: message 7 in a box with caption B.
corrupt="$work/corrupt.xq"
cp "$package/data.xq" "$corrupt"
size=$(stat -c %s "$corrupt")
printf '\x5a' | dd of="$corrupt" bs=1 seek=$((size / 2)) conv=notrunc status=none
for case in missing damaged; do
    if [ "$case" = missing ]; then dir=$(fresh_dir "$case"); else dir=$(fresh_dir "$case" "$corrupt"); fi
    start_game "$dir"
    box=$(wait_window '^"Blokrin" 警告!$')
    check "a $case data.xq shows the warning box" $?
    ! xdotool search --onlyvisible --name '^Blokrin$' >/dev/null 2>&1
    check "the game window is gone before the $case box shows" $?
    shot "$case"
    [ -n "$box" ] && dismiss "$box"
    wait_exit
    [ "$status" -eq 0 ]
    check "a $case data.xq ends with status 0 (got $status)" $?
done

# The library's about box: caption "说明", closed with Enter, Tessork()
# answers what MessageBoxW answered, IDOK.
dir=$(fresh_dir about)
cp "$about_probe" "$dir/"
start_game "$dir" "$(basename "$about_probe")"
box=$(wait_window '^说明$')
check "Tessork() shows the about box" $?
shot about
[ -n "$box" ] && dismiss "$box"
wait_exit
[ "$status" -eq 1 ]
check "closing the about box with Enter makes Tessork() answer 1 (got $status)" $?

report
