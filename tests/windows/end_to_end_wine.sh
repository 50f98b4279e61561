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
source "$here/../shell/end_to_end_scenario.sh"
# Wine gives its X windows UTF-8 names that xdotool reads by name.
window_search=(--name '.')
wait_seconds=45
# Wine's frame round the game's client area: a border and the title bar.
client_x=4
client_y=24

work=$(mktemp -d)
# The game speaks the user interface's language. Wine takes it from the
# locale, so a Chinese one is made for these runs (the system need not
# have it), and the English runs below use the C locale, which Wine reads
# as English.
mkdir -p "$work/locale"
# localedef answers 1 for mere warnings: the locale's files tell.
localedef -i zh_CN -f UTF-8 "$work/locale/zh_CN.UTF-8" 2>/dev/null
[ -d "$work/locale/zh_CN.UTF-8/LC_MESSAGES" ] ||
    { echo "cannot make the zh_CN.UTF-8 locale (localedef, the locales package)"; exit 1; }
export LOCPATH="$work/locale" LANG=zh_CN.UTF-8
cleanup() {
    WINEPREFIX="$work/prefix" wineserver --kill 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# start_program DIR PROGRAM [ARGUMENTS...]: runs PROGRAM under Wine with DIR
# as its working directory, in the background; sets game_pid. Each run gets
# a fresh Wine server: an Enter sent to the box of an earlier run can linger
# there and close the next run's box at once.
start_program() {
    local dir=$1
    shift
    wineserver --kill 2>/dev/null
    wineserver --wait
    (cd "$dir" && exec wine "$@" >"$dir/stdout" 2>"$dir/stderr") &
    game_pid=$!
}

# start_game DIR [ARGUMENTS...]: Calvex.exe of DIR.
start_game() {
    local dir=$1
    shift
    start_program "$dir" Calvex.exe "$@"
}

keys() { xdotool key --delay 150 "$@"; }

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

# empty_dir NAME: a folder with nothing in it, to start programs from.
empty_dir() {
    mkdir -p "$work/$1"
    echo "$work/$1"
}

# windows_path PATH: the path as the program sees it, on Wine's drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

"$here/make_wine_prefix.sh" "$work/prefix" || { echo "no Wine prefix"; exit 1; }
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# Wine's programs share one wineserver and keep their X connections through
# it, so no reset drops a starting program here; without the resets, the
# later message boxes of this run were found already closed.
xvfb_resets=yes
start_display

# The menu, help, play and the picture panel; then Exit with Enter.
plays_through "$(fresh_dir play "$package/data.xq")"

# Alt+F4 is a system key: the default handling turns it into a close request.
dir=$(fresh_dir close "$package/data.xq")
start_game "$dir"
window=$(wait_window '^Blokrin$')
wait_screen close shows_menu
keys alt+F4
wait_exit
[ "$status" -eq 0 ]
check "Alt+F4 closes the window with status 0 (got $status)" $?

# window_fits MIN_WIDTH MAX_WIDTH MIN_HEIGHT MAX_HEIGHT: whether the game
# window's X window, its frame included, has a size within those bounds.
window_fits() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)"
    [ "${WIDTH:-0}" -ge "$1" ] && [ "$WIDTH" -le "$2" ] && [ "$HEIGHT" -ge "$3" ] &&
        [ "$HEIGHT" -le "$4" ]
}

# High DPI: at 108 DPI (112.5 %, so that the window fits the screen) the
# client area is 900 x 675 in a frame drawn for that DPI; F11 covers the
# screen without a frame, Alt+Enter brings the window back.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 108 /f >/dev/null 2>&1
dir=$(fresh_dir high-dpi "$package/data.xq")
start_game "$dir"
window=$(wait_window '^Blokrin$')
wait_until window_fits 900 930 675 725
check "at 108 DPI the window opens with 900 x 675 client pixels" $?
# press_until_fits KEY SIZE...: presses the key until the window fits
# SIZE (as window_fits takes it), once more only when a press was not
# answered within a few seconds: a key sent as the window is still being
# activated can be lost.
press_until_fits() {
    local key=$1
    shift
    for _ in 1 2 3; do
        keys "$key"
        wait_seconds=4 wait_until window_fits "$@" && return 0
    done
    return 1
}
press_until_fits F11 1024 1024 768 768
check "F11 makes the window cover the screen" $?
press_until_fits alt+Return 900 930 675 725
check "Alt+Enter gives the window its frame and size back" $?
keys alt+F4
wait_exit
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1

# Started from another folder (a shortcut's "Start in"), the game finds
# data.xq beside Calvex.exe, or where --data names it.
beside=$(fresh_dir beside-program "$package/data.xq")
start_program "$(empty_dir elsewhere)" "$beside/Calvex.exe"
wait_window '^Blokrin$' >/dev/null && wait_screen beside shows_menu
check "data.xq beside Calvex.exe is found from another working directory" $?
keys Down Down Down Return
wait_exit
[ "$status" -eq 0 ]
check "that game exits with status 0 (got $status)" $?
dir=$(fresh_dir named)
start_game "$dir" --data "$(windows_path "$package/data.xq")"
wait_window '^Blokrin$' >/dev/null && wait_screen named shows_menu
check "--data names the archive outright" $?
keys Down Down Down Return
wait_exit

# Without Tessork.dll the loader refuses the program before it runs: no
# window and no box, and a failure status from the loader.
dir=$(fresh_dir no-library "$package/data.xq")
start_game "$dir"
wait_exit
[ "$status" -ne 0 ] && [ "$status" -ne 124 ]
check "without Tessork.dll the program does not start (status $status)" $?
! xdotool search --name 'Blokrin' >/dev/null 2>&1
check "without Tessork.dll no window or box shows" $?

# A missing and a damaged archive: message 7 in a box with caption B, one
# line on standard error naming each path tried and why, status 1.
corrupt="$work/corrupt.xq"
damaged_copy "$package/data.xq" "$corrupt"
for case in missing damaged; do
    if [ "$case" = missing ]; then dir=$(fresh_dir "$case"); else dir=$(fresh_dir "$case" "$corrupt"); fi
    start_game "$dir"
    box=$(wait_window '^"Blokrin" 警告!$')
    check "a $case data.xq shows the warning box" $?
    ! xdotool search --onlyvisible --name '^Blokrin$' >/dev/null 2>&1
    check "the game window is gone before the $case box shows" $?
    shot "$case"
    [ -n "$box" ] && wait_until dismissed "$box"
    wait_exit
    [ "$status" -eq 1 ]
    check "a $case data.xq ends with status 1 (got $status)" $?
    reason=$([ "$case" = missing ] && echo missing || echo 'failed its integrity check')
    grep -qiF "calvex: no usable data archive: data.xq ($reason), $(windows_path "$dir")\\data.xq ($reason)" "$dir/stderr"
    check "a $case data.xq: standard error names the paths tried and why" $?
done

# An English user interface: the boxes are English, and so are the menu's
# items, while the Exit item of one language stays as it is.
exit_item() { convert "$1" -crop "120x50+$((client_x + 68))+$((client_y + 395))" +repage "$2"; }
dir=$(fresh_dir english-menu "$package/data.xq")
start_game "$dir"
wait_window '^Blokrin$' >/dev/null && wait_screen chinese-menu shows_menu
exit_item "$shots/chinese-menu.png" "$shots/chinese-exit.png"
keys Down Down Down Return
wait_exit
LANG=C.UTF-8 start_game "$dir"
wait_window '^Blokrin$' >/dev/null && wait_screen english-menu shows_menu
check "with an English user interface the menu is drawn" $?
exit_item "$shots/english-menu.png" "$shots/english-exit.png"
wait_screen english-menu-again shows_menu
exit_item "$shots/english-menu-again.png" "$shots/english-exit-again.png"
differs "$shots/chinese-exit.png" "$shots/english-exit.png" &&
    ! differs "$shots/english-exit.png" "$shots/english-exit-again.png"
check "its Exit item is the English one" $?
keys Down Down Down Return
wait_exit
dir=$(fresh_dir english-box)
LANG=C.UTF-8 start_game "$dir"
box=$(wait_window '^"Blokrin" Warning!$')
check "with an English user interface the box has the English caption" $?
[ -n "$box" ] && wait_until dismissed "$box"
wait_exit

# The command line, its output on the redirected standard streams.
dir=$(fresh_dir command-line)
start_game "$dir" --version
wait_exit
[ "$status" -eq 0 ] && grep -q '^calvex [0-9]' "$dir/stdout"
check "--version prints the version and exits with status 0 (got $status)" $?
start_game "$dir" --fly
wait_exit
[ "$status" -eq 2 ] && grep -qF "unknown option '--fly'" "$dir/stderr" &&
    grep -q '^Usage: calvex' "$dir/stderr"
check "an unknown option prints the usage on standard error and exits with status 2 (got $status)" $?

# The library's about box: caption "说明", closed with Enter, Tessork()
# answers what MessageBoxW answered, IDOK.
dir=$(fresh_dir about)
cp "$about_probe" "$dir/"
# Started right after another program, the probe now and then ends under
# Wine with status 255 before its box shows: such a start is made again,
# once.
for _ in 1 2; do
    start_program "$dir" "$(basename "$about_probe")"
    box=$(wait_window '^说明$') && break
    wait_exit
done
[ -n "$box" ]
check "Tessork() shows the about box" $?
shot about
[ -n "$box" ] && wait_until dismissed "$box"
wait_exit
[ "$status" -eq 1 ]
check "closing the about box with Enter makes Tessork() answer 1 (got $status)" $?

report
