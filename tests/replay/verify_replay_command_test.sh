#!/bin/bash
# `calvex --verify-replay` through the real program, without a display: the
# exit status of md5sum -c (0 all OK, 1 one not, 2 a wrong command line),
# one line a file, a file that does not parse named with its line on
# standard error, and nothing written in the player's folders.
# Usage: verify_replay_command_test.sh CALVEX
set -u
calvex=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run ARGUMENTS...: calvex in a scratch account with no display; sets
# status, and leaves its output in $work/out and $work/err.
run() {
    env -i HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$calvex" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

run --verify-replay
[ "$status" = 2 ] || fail "--verify-replay without a file: status $status"
grep -q "needs at least one replay file" "$work/err" || fail "no file: $(cat "$work/err")"

run --verify-replay a.replay --fly
[ "$status" = 2 ] || fail "an unknown option: status $status"

printf '# calvex records 1\n' >"$work/foreign.replay"
printf '# calvex replay 1\nprogram 1.0.0\nmode marathon\n' >"$work/damaged.replay"
run --verify-replay "$work/foreign.replay" "$work/missing.replay" "$work/damaged.replay"
[ "$status" = 1 ] || fail "files that are no replays: status $status"
[ -s "$work/out" ] && fail "files that are no replays gave verdicts: $(cat "$work/out")"
for line in "$work/foreign.replay:1: not a replay" "$work/missing.replay: no such file" \
    "$work/damaged.replay:3: bad mode \"marathon\""; do
    grep -qF "$line" "$work/err" || fail "no line '$line' in: $(cat "$work/err")"
done

[ -e "$work/data" ] || [ -e "$work/config" ] || [ -e "$work/home" ] &&
    fail "--verify-replay wrote in the player's folders"

[ "$failures" = 0 ] && echo "ok"
exit $((failures > 0))
