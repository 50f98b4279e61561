#!/bin/bash
# The Linux message box under Xvfb, shown by the real program when its data
# is missing: a screenshot of the box window has the text's ink beside a
# blue information icon and an OK button below; Enter, Escape and a click on
# the button each close it, and a click beside the button leaves it open.
# Usage: message_box_test.sh CALVEX SCREENSHOT_DIR
set -u
calvex=$(realpath "$1")
shots=$2
mkdir -p "$shots"
source "$(dirname "$(realpath "$0")")/xvfb_session.sh"
work=$(mktemp -d)
# The game reads settings and writes records in the scratch folder, never in
# the files of whoever runs the tests.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

# show_box: starts the game on a missing archive; sets game_pid and box.
show_box() {
    (cd "$work" && exec env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
        "$calvex" --data "$work/missing.xq" >/dev/null 2>&1) &
    game_pid=$!
    box=$(wait_window '警告!')
}

# count FILE GEOMETRY COLOUR FUZZ: pixels of the crop within FUZZ of COLOUR.
count() {
    convert "$1" -crop "$2" +repage -fuzz "$4" -fill '#ff00ff' -opaque "$3" \
        -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' \
        -format '%[fx:int(mean*w*h)]' info:
}

# box_drawn NAME: a screenshot NAME of the box shows its icon, so the box
# has drawn its picture and takes input.
box_drawn() {
    import -window "$box" "$shots/$1.png" 2>/dev/null &&
        [ "$(count "$shots/$1.png" 32x32+16+16 '#1e64c8' 10%)" -gt 400 ]
}

# button_pressed: a screenshot of the box shows the OK button's pressed face.
button_pressed() {
    import -window "$box" "$shots/pressed.png" 2>/dev/null &&
        [ "$(count "$shots/pressed.png" "${WIDTH}x$HEIGHT+0+0" '#cce4f7' 3%)" -gt 1000 ]
}

start_display

show_box
check "the box appears" $?
wait_until box_drawn box
check "the box draws its picture" $?
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -ge 240 ] && [ "$HEIGHT" -ge 90 ]
check "the box is ${WIDTH}x$HEIGHT, room for icon, text and button" $?
# Icon 32 x 32 at (16, 16); text from x = 60 beside it; the button 88 x 28
# centred, 12 pixels above the bottom edge.
[ "$(count "$shots/box.png" 32x32+16+16 '#1e64c8' 10%)" -gt 400 ]
check "the information icon is drawn" $?
[ "$(count "$shots/box.png" $((WIDTH - 76))x32+60+16 black 30%)" -gt 500 ]
check "the text has ink beside the icon" $?
button_left=$(((WIDTH - 88) / 2))
button_top=$((HEIGHT - 12 - 28))
[ "$(count "$shots/box.png" 88x28+$button_left+$button_top '#0078d7' 10%)" -gt 200 ] &&
    [ "$(count "$shots/box.png" 60x16+$((button_left + 14))+$((button_top + 6)) black 30%)" -gt 40 ]
check "the OK button is drawn with its label" $?
xdotool key Return
wait_exit
[ "$status" -ne 124 ]
check "Enter closes the box (status $status)" $?

show_box
wait_until box_drawn escape
xdotool key Escape
wait_exit
[ "$status" -ne 124 ]
check "Escape closes the box (status $status)" $?

# Events reach the box in order: once a press on OK that follows the click
# beside the button shows the pressed face, the click has been handled and
# the box is still open; releasing the press then closes it.
show_box
wait_until box_drawn click
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + 32)) $((Y + 32)) click 1
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 12 - 14)) mousedown 1
wait_until button_pressed
check "a click beside the button leaves the box open, and OK shows its press" $?
xdotool mouseup 1
wait_exit
[ "$status" -ne 124 ]
check "releasing the press on OK closes the box (status $status)" $?

report
