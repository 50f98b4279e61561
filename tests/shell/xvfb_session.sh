# Helpers shared by the end-to-end scripts that drive a game under Xvfb
# with xdotool; sourced, not run. The sourcing script sets, if it wants:
#   window_search  xdotool search arguments listing the candidate windows
#                  (default: every window by class)
#   wait_tenths    how long waits last, in tenths of a second (default 100)
#   shots          the folder screenshots go to
# and reads game_pid (set it when it starts the game) and status.

window_search=(--class '')
wait_tenths=100
xvfb_pid=""
failures=0
passes=0

check() {  # check NAME CONDITION-STATUS
    if [ "$2" -eq 0 ]; then
        echo "ok: $1"
        passes=$((passes + 1))
    else
        echo "FAILED: $1"
        failures=$((failures + 1))
    fi
}

# Prints the closing count and answers whether every check passed.
report() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

start_display() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
    xvfb_pid=$!
    read -r -t 10 number <&3 || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$number"
}

# wait_window PATTERN: prints the id of the first window whose name matches
# the extended regular expression. Names are read one window at a time:
# xdotool's own name search does not read the UTF-8 names of SDL's boxes.
wait_window() {
    local id
    for _ in $(seq "$wait_tenths"); do
        for id in $(xdotool search "${window_search[@]}" 2>/dev/null); do
            if xdotool getwindowname "$id" 2>/dev/null | grep -Eq "$1"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# wait_exit: waits for the game; sets status (124 on time-out).
wait_exit() {
    for _ in $(seq "$wait_tenths"); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            status=$?
            return
        fi
        sleep 0.1
    done
    kill "$game_pid"
    wait "$game_pid"
    status=124
}

shot() { import -window root -crop 800x600+0+0 "$shots/$1.png"; }

# lit FILE: how many pixels of the 800 x 600 screenshot are not black.
lit() {
    convert "$1" -threshold 8% -format '%[fx:int(mean*w*h)]' info:
}

differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != "0" ]; }
