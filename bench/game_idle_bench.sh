#!/bin/bash
# The real game under Xvfb with Mesa's software renderer: start-up to the
# first frame, then the game's CPU, frames and wake-ups a second in each
# state it rests in: the menu, the menu with the focus on the desktop, the
# menu's window hidden, the help screen, play at level 1 with no key
# pressed, that play with the window hidden, that play paused, paused with
# the window hidden, and the menu after a lost game. Each state is measured on
# all cores and on two (the game and its X server pinned to cores 0 and 1
# with taskset), for the game given and, side by side in the same run, for
# an earlier build of it; and Quadrapassel in play where it is installed
# (Debian's quadrapassel, a GTK falling-block game). The earlier build
# reads the data.xq beside it where there is one. A wake-up is a voluntary
# context switch of one of the game's threads (each ends a sleep), counted
# from /proc over the span; a thread that ends within the span takes its
# count with it.
# Usage: game_idle_bench.sh CALVEX DATA_XQ SWAP_PROBE_SO [EARLIER_CALVEX]
set -eu
calvex=$(realpath "$1")
data=$(realpath "$2")
probe=$(realpath "$3")
earlier=${4:+$(realpath "$4")}
quadrapassel=/usr/games/quadrapassel
settle=1.5
span=${GAME_BENCH_SECONDS:-6}
ticks_per_second=$(getconf CLK_TCK)
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT

# start_display CPUS: a fresh Xvfb on the cores given ("" for all).
start_display() {
    exec 3< <(exec ${1:+taskset -c "$1"} Xvfb -displayfd 1 -screen 0 1024x768x24 \
        -nolisten tcp 2>/dev/null)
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

# The user and system time a process has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The game's frames so far, as the preloaded probe counts them.
frames() { awk '{ count = $1 } END { print count + 0 }' "$work/count" 2>/dev/null || echo 0; }

# The voluntary context switches of each thread of a process so far, a
# "TID<tab>NAME<tab>COUNT" line each.
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" -v name="$(cat "$task/comm" 2>/dev/null)" \
            '/^voluntary_ctxt_switches/ { printf "%s\t%s\t%s\n", tid, name, $2 }' \
            "$task/status" 2>/dev/null || true
    done
}

# measure LABEL CORES STATE PID: the CPU of the process and of the X server
# over `span` seconds, in % of one core, the frames per second, and the
# process's wake-ups a second, in all and by thread name (a thread started
# within the span counts from zero).
measure() {
    sleep "$settle"
    local game0 x0 frames0 start game1 x1 frames1 end
    thread_switches "$4" >"$work/switches0"
    game0=$(cpu_ticks "$4") x0=$(cpu_ticks "$xvfb_pid") frames0=$(frames) start=$(date +%s.%N)
    sleep "$span"
    game1=$(cpu_ticks "$4") x1=$(cpu_ticks "$xvfb_pid") frames1=$(frames) end=$(date +%s.%N)
    thread_switches "$4" >"$work/switches1"
    local seconds
    seconds=$(awk -v start="$start" -v end="$end" 'BEGIN { print end - start }')
    awk -F '\t' -v row="$1\t$2\t$3" -v seconds="$seconds" '
        FNR == NR { before[$1] = $3; next }
        { by_name[$2] += $3 - before[$1] }
        END {
            for (name in by_name) {
                printf "%s\t%s\t%.1f\n", row, name, by_name[name] / seconds
            }
        }' "$work/switches0" "$work/switches1" >"$work/by_thread"
    cat "$work/by_thread" >>"$work/thread_wakeups"
    awk -F '\t' -v label="$1" -v cores="$2" -v state="$3" -v game=$((game1 - game0)) \
        -v x=$((x1 - x0)) -v frames=$((frames1 - frames0)) -v seconds="$seconds" \
        -v hz="$ticks_per_second" '{ wakeups += $5 } END {
        printf "%s\t%s\t%s\t%.1f\t%.1f\t%.1f\t%.1f\n", label, cores, state,
               game / hz / seconds * 100, x / hz / seconds * 100, frames / seconds, wakeups
    }' "$work/by_thread" >>"$work/results"
}

wait_for() {  # wait_for COMMAND...: up to 20 s
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

first_frame_drawn() { [ "$(frames)" -gt 0 ]; }

# run_calvex LABEL PROGRAM DATA_XQ CORES: one game through every state.
run_calvex() {
    local label=$1 program=$2 cores=$4
    start_display "$cores"
    rm -f "$work/count"
    mkdir -p "$work/$label"
    cp "$3" "$work/$label/data.xq"
    local start
    start=$(date +%s.%N)
    (cd "$work/$label" && exec env LD_PRELOAD="$probe" CALVEX_SWAP_COUNT="$work/count" \
        LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ${cores:+taskset -c "$cores"} \
        "$program") &
    local pid=$!
    wait_for first_frame_drawn
    [ -z "$cores" ] && awk -v label="$label" -v start="$start" -v now="$(date +%s.%N)" \
        'BEGIN { printf "%s: start-up to the first frame: %.0f ms\n", label, (now - start) * 1000 }'
    local window
    window=$(xdotool search --name '^Blokrin$' | head -1)
    local where=${cores:-all}
    local root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    measure "$label" "$where" menu $pid
    xdotool windowfocus "$root"
    measure "$label" "$where" "menu, unfocused" $pid
    xdotool windowfocus "$window"
    xdotool windowunmap "$window"
    measure "$label" "$where" "menu, hidden" $pid
    xdotool windowmap "$window"
    sleep 0.5
    xdotool windowfocus "$window"
    xdotool key --delay 150 Down Down Return
    measure "$label" "$where" help $pid
    xdotool key Escape
    measure "$label" "$where" "play, level 1" $pid
    xdotool windowunmap "$window"
    measure "$label" "$where" "play, hidden" $pid
    xdotool windowmap "$window"
    sleep 0.5
    xdotool windowfocus "$window"
    xdotool key p
    measure "$label" "$where" "play, paused" $pid
    xdotool windowunmap "$window"
    measure "$label" "$where" "paused, hidden" $pid
    xdotool windowmap "$window"
    sleep 0.5
    xdotool windowfocus "$window"
    xdotool key p
    # Hard drops pile the pieces up until one no longer fits: the menu is
    # back over the full well.
    xdotool key --delay 80 --repeat 60 space
    measure "$label" "$where" "game over" $pid
    kill -TERM $pid
    wait $pid 2>/dev/null || true
    stop_display
}

# run_quadrapassel CORES: a new game started with its play button, measured
# while the first piece falls with no key pressed.
run_quadrapassel() {
    local cores=$1
    start_display "$cores"
    (exec env LIBGL_ALWAYS_SOFTWARE=1 ${cores:+taskset -c "$cores"} \
        dbus-run-session -- "$quadrapassel" >/dev/null 2>&1) &
    local session=$!
    wait_for xdotool search --onlyvisible --name '^Quadrapassel$' >/dev/null
    local pid
    pid=$(pgrep -f "^$quadrapassel" | head -1)
    sleep 2
    local window
    window=$(xdotool search --onlyvisible --name '^Quadrapassel$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The play button sits at the lower right of the fresh window; the
    # pointer then leaves the window, so that no tooltip stays up.
    xdotool mousemove $((X + WIDTH * 83 / 100)) $((Y + HEIGHT * 88 / 100)) click 1
    xdotool mousemove 1000 740
    rm -f "$work/count"
    measure quadrapassel "${cores:-all}" "play, level 1" "$pid"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    stop_display
}

earlier_data=$data
[ -n "$earlier" ] && [ -f "$(dirname "$earlier")/data.xq" ] && earlier_data=$(dirname "$earlier")/data.xq
for cores in "" 0,1; do
    [ -n "$earlier" ] && run_calvex before "$earlier" "$earlier_data" "$cores"
    run_calvex after "$calvex" "$data" "$cores"
    if [ -x "$quadrapassel" ]; then
        run_quadrapassel "$cores"
    fi
done

echo "CPU in % of one core over ${span} s per state (the X server's beside it), frames" \
    "and the game's wake-ups a second"
# Grouped by state, in the order measured.
awk -F '\t' '{
    if (!($3 in rows)) {
        order[states++] = $3
    }
    fps = $1 == "quadrapassel" ? "(not counted)" : sprintf("%6.1f fps", $6)
    rows[$3] = rows[$3] sprintf("  %-13s %-5s game %6.1f %%   Xvfb %5.1f %%   %-13s   %7.1f wake-ups/s\n",
                                $1, $2, $4, $5, fps, $7)
} END {
    for (i = 0; i < states; ++i) {
        printf "%s\n%s", order[i], rows[order[i]]
    }
}' "$work/results"

echo
echo "Wake-ups a second by thread, on all cores (numbered threads of one name together;"
echo "threads at 0.5 or more)"
awk -F '\t' '$2 == "all" {
    key = $3 "\t" $1
    if (!(key in seen)) {
        seen[key] = 1
        order[keys++] = key
    }
    name = $4
    sub(/-[0-9]+$/, "-*", name)
    rate[key "\t" name] += $5
    if (!((key "\t" name) in named)) {
        named[key "\t" name] = 1
        names[key] = names[key] "\t" name
    }
} END {
    for (i = 0; i < keys; ++i) {
        split(order[i], part, "\t")
        count = split(substr(names[order[i]], 2), list, "\t")
        line = ""
        for (j = 1; j <= count; ++j) {
            if (rate[order[i] "\t" list[j]] >= 0.5) {
                line = line sprintf(" %s %.1f", list[j], rate[order[i] "\t" list[j]])
            }
        }
        printf "  %-15s %-13s%s\n", part[1], part[2], line
    }
}' "$work/thread_wakeups"
