#!/bin/bash
# `calvex --verify-replay` through the real program, without a display: the
# exit status of md5sum -c (0 all OK, 1 one not, 2 a wrong command line),
# one line a file, a file that does not parse named with its line on
# standard error, and nothing written in the player's folders.
# Usage: verify_replay_command_test.sh CALVEX FIXTURES
#   FIXTURES is tests/replays/, whose replays the bad ones are made from.
set -u
calvex=$(realpath "$1")
fixtures=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/replay_version.sh"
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

# Bad replays made from a good one of this version: each refused with one
# line on standard error naming the file and its line, or one FAILED line
# for a game that ends before its events do; status 1 each.
version=$("$calvex" --version | sed -n 's/^calvex //p')
good="$work/good.replay"
as_version "$version" "$fixtures/game-over.replay" "$good"
lines=$(wc -l <"$good")
end_line=$((lines - 1))
key_line=$(grep -n -m1 ' +Space\( \|$\)' "$good" | cut -d: -f1)
last_tick=$(sed -n "$((lines - 2))p" "$good" | cut -d' ' -f1)
head -c $(($(stat -c %s "$good") / 2)) "$good" >"$work/truncated.replay"
cut_at=$(($(wc -l <"$work/truncated.replay") + 1))
{ cat "$good"; head -c $((1024 * 1024)) /dev/zero | tr '\0' '#'; } >"$work/oversized.replay"
sed '2s/.*/program 0.0.1/' "$good" >"$work/other-version.replay"
sed "${key_line}s/ +Space\( \|$\)/ +F1\1/" "$good" >"$work/unknown-key.tmp"
as_version "$version" "$work/unknown-key.tmp" "$work/unknown-key.replay"
sed "${end_line}s/^end game-over [0-9]* /end game-over $((last_tick - 1)) /" "$good" >"$work/past-end.tmp"
as_version "$version" "$work/past-end.tmp" "$work/past-end.replay"
# The game over comes where it came, before the end and the event after it.
sed -e "${end_line}i $((last_tick + 50)) +Left" \
    -e "${end_line}s/^end game-over [0-9]* /end game-over $((last_tick + 100)) /" "$good" >"$work/after-over.tmp"
as_version "$version" "$work/after-over.tmp" "$work/after-over.replay"
while IFS='|' read -r name said stream; do
    run --verify-replay "$work/$name.replay"
    [ "$status" = 1 ] || fail "$name: status $status"
    other=$([ "$stream" = err ] && echo out || echo err)
    [ "$(wc -l <"$work/$stream")" = 1 ] && grep -qF "$work/$name.replay$said" "$work/$stream" &&
        [ ! -s "$work/$other" ] || fail "$name: not the one line '$said': $(cat "$work/out" "$work/err")"
done <<EOF_CASES
truncated|:$cut_at: |err
oversized|: larger than 1 MiB|err
other-version|:2: played by calvex "0.0.1"|err
unknown-key|:$key_line: unknown key "F1"|err
past-end|:$end_line: the game ends at tick $((last_tick - 1)), before its last event|err
after-over|: FAILED (an event past the game's end, which came at tick $last_tick)|out
EOF_CASES

[ -e "$work/data" ] || [ -e "$work/config" ] || [ -e "$work/home" ] &&
    fail "--verify-replay wrote in the player's folders"

[ "$failures" = 0 ] && echo "ok"
exit $((failures > 0))
