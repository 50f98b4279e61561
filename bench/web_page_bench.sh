#!/bin/bash
# The page beside the desktop game, in one run: the page's download, the
# time from navigation to its first drawn frame in headless Chromium (the
# median of five starts, web_page_bench.mjs) beside the desktop game's
# start-up to its first frame under Xvfb with Mesa's software renderer
# (the median of five), and the CPU of each over a span in the menu and in
# play at level 1 with no key pressed: the whole browser for the page, the
# game and its X server for the desktop.
# Usage: web_page_bench.sh WEB_DIR NODE_MODULES CALVEX DATA_XQ SWAP_PROBE_SO
set -eu
web_dir=$(realpath "$1")
node_modules=$(realpath "$2")
calvex=$(realpath "$3")
data=$(realpath "$4")
probe=$(realpath "$5")
span=${GAME_BENCH_SECONDS:-6}
ticks_per_second=$(getconf CLK_TCK)
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT

start_display() {
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
    xvfb_pid=$!
    local number
    read -r -t 10 number <&3
    export DISPLAY=":$number"
}

stop_display() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
frames() { awk '{ count = $1 } END { print count + 0 }' "$work/count" 2>/dev/null || echo 0; }

wait_for_first_frame() {  # up to 20 s
    for _ in $(seq 2000); do
        [ "$(frames)" -gt 0 ] && return 0
        sleep 0.01
    done
    return 1
}

# start_game: the desktop game in $work/game with its data; sets pid, and
# startup to its start-up to the first frame in ms.
start_game() {
    rm -f "$work/count"
    local start
    start=$(date +%s.%N)
    (cd "$work/game" && exec env LD_PRELOAD="$probe" CALVEX_SWAP_COUNT="$work/count" \
        LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy HOME="$work/home" "$calvex") &
    pid=$!
    wait_for_first_frame
    startup=$(awk -v start="$start" -v now="$(date +%s.%N)" \
        'BEGIN { printf "%.0f\n", (now - start) * 1000 }')
}

stop_game() {
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
}

measure() {  # measure LABEL: the game's and Xvfb's CPU and the frames a second
    sleep 1.5
    local game0 x0 frames0 start game1 x1 frames1 end
    game0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$xvfb_pid") frames0=$(frames) start=$(date +%s.%N)
    sleep "$span"
    game1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$xvfb_pid") frames1=$(frames) end=$(date +%s.%N)
    awk -v label="$1" -v game=$((game1 - game0)) -v x=$((x1 - x0)) -v hz="$ticks_per_second" \
        -v frames=$((frames1 - frames0)) -v start="$start" -v end="$end" 'BEGIN {
        seconds = end - start
        printf "  %-14s game %6.1f %%   Xvfb %5.1f %%   %5.1f frames/s\n", label,
               game / hz / seconds * 100, x / hz / seconds * 100, frames / seconds
    }'
}

mkdir -p "$work/game" "$work/home"
cp "$data" "$work/game/data.xq"
start_display
starts=()
for _ in 1 2 3 4 5; do
    start_game
    starts+=("$startup")
    stop_game
done
echo "desktop: start-up to the first frame: median $(printf '%s\n' "${starts[@]}" | sort -n |
    sed -n 3p) ms (of 5: ${starts[*]})"
start_game
echo "desktop: CPU in % of one core over ${span} s"
measure menu
window=$(xdotool search --name '^Blokrin$' | head -1)
xdotool windowfocus "$window"
xdotool key Return
measure "play, level 1"
stop_game
stop_display

unset DISPLAY
node "$(dirname "$0")/web_page_bench.mjs" "$web_dir" "$node_modules" "$span"
