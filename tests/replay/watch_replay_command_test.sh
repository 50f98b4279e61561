#!/bin/bash
# `calvex --replay FILE` through the real program: a file that cannot be
# read or parsed is named with its line on standard error, exit status 1,
# before any display is looked for; under Xvfb a scripted game's replay
# plays in the window to its game-over card (at the 8x of key 4), a key
# after the end quits with status 0, and nothing is written in the player's
# folders.
# Usage: watch_replay_command_test.sh CALVEX DATA_XQ REPLAY_WRITER SCREENSHOT_DIR
set -u
calvex=$(realpath "$1")
data=$(realpath "$2")
writer=$(realpath "$3")
shots=$4
mkdir -p "$shots"
here=$(dirname "$(realpath "$0")")
source "$here/../shell/xvfb_session.sh"

work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# refused FILE LINE: calvex without a display refuses the replay with LINE
# on standard error and status 1.
refused() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$calvex" --replay "$1" >"$work/out" 2>"$work/err"
    local status=$?
    [ "$status" -eq 1 ] && grep -qF "$2" "$work/err" && ! grep -q "display" "$work/err" ||
        { echo "status $status, stderr: $(cat "$work/err")"; return 1; }
}

printf '# calvex replay 1\nprogram 1.0.0\nmode marathon\n' >"$work/damaged.replay"
refused "$work/damaged.replay" "$work/damaged.replay:3: bad mode \"marathon\""
check "a replay that does not parse is refused with its line" $?
refused "$work/missing.replay" "$work/missing.replay: no such file"
check "a missing replay is refused" $?

"$writer" "$work/game.replay"
check "the scripted game's replay is written" $?

start_display
# The game in play at the start of the replay, the card at its end: its
# gold title over the well, and no menu.
card_title() {
    convert "$1" -crop "200x40+$((client_x + 300))+$((client_y + 170))" +repage \
        -fx '(r>0.6 && g>0.45 && b<0.35) ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:
}
shows_card() { [ "$(menu_buttons "$1")" -lt 100 ] && [ "$(card_title "$1")" -gt 150 ]; }

(cd "$work" && exec env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    "$calvex" --data "$data" --replay "$work/game.replay" >"$work/stdout" 2>"$work/stderr") &
game_pid=$!
wait_window '^Blokrin$' >/dev/null
check "the replay opens the window" $?
wait_screen replay_play shows_play
check "the replay's game in play" $?
! shows_card "$shots/replay_play.png"
check "no card while it plays" $?
xdotool key 4
wait_screen replay_card shows_card
check "the game-over card at its end" $?
xdotool key space
wait_exit
check "a key after the end quits with status 0 (status $status)" $([ "$status" -eq 0 ]; echo $?)
[ ! -e "$work/data" ]
check "nothing written in the player's data folder" $?

report
