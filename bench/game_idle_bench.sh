#!/bin/bash
# The real game under Xvfb: start-up from process start to the first frame,
# then 10 s idling in the menu: frames per second and the timer thread's CPU.
# Usage: game_idle_bench.sh CALVEX DATA_XQ SWAP_PROBE_SO
set -eu
calvex=$(realpath "$1")
data=$(realpath "$2")
probe=$(realpath "$3")
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 10 number <&3
export DISPLAY=":$number"
cp "$data" "$work/data.xq"
cd "$work"

start=$(date +%s.%N)
LD_PRELOAD="$probe" CALVEX_SWAP_PROBE="$work/probe" LIBGL_ALWAYS_SOFTWARE=1 \
    SDL_AUDIODRIVER=dummy "$calvex" &
pid=$!
sleep 2
timer_task=$(grep -l '^calvex-timer$' /proc/$pid/task/*/comm | head -1 | xargs dirname)
cpu_before=$(awk '{print $1}' "$timer_task/schedstat")
sleep 10
cpu_after=$(awk '{print $1}' "$timer_task/schedstat")
kill -TERM $pid
wait $pid || true
read -r first last swaps <"$work/probe"

awk -v start="$start" -v first="$first" -v last="$last" -v swaps="$swaps" \
    -v cpu_ns=$((cpu_after - cpu_before)) 'BEGIN {
    printf "start-up to first frame: %.0f ms\n", (first - start) * 1000
    printf "frames per second idling in the menu: %.1f\n", (swaps - 1) / (last - first)
    printf "timer thread CPU over 10 s idle: %.3f %% of a core\n", cpu_ns / 1e9 / 10 * 100
}'
