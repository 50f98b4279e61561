#!/bin/bash
# The replays of tests/replays/ proved by the real program: each verifies
# with `calvex --verify-replay`, so that a change to the rules that alters
# any of their games fails here. Their program line is set to the running
# program's version and their digest made anew first, so that a new version
# alone does not fail them. The generator, run again, writes the same games
# (all but those two lines): a fixture that no longer matches its script is
# written anew (see CONTRIBUTING.md).
# Usage: replay_fixtures_test.sh CALVEX GENERATOR FIXTURES
set -u
calvex=$(realpath "$1")
generator=$(realpath "$2")
fixtures=$(realpath "$3")
source "$(dirname "$(realpath "$0")")/replay_version.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

version=$("$calvex" --version | sed -n 's/^calvex //p')
[ -n "$version" ] || fail "no version from calvex --version"

# Everything but the program line and the digest.
the_game() {
    sed -e '2d' -e '$d' "$1"
}

mkdir -p "$work/proved" "$work/written"
files=()
for fixture in "$fixtures"/*.replay; do
    [ -e "$fixture" ] || continue
    as_version "$version" "$fixture" "$work/proved/$(basename "$fixture")"
    files+=("$work/proved/$(basename "$fixture")")
done
[ "${#files[@]}" -ge 4 ] || fail "only ${#files[@]} replays in $fixtures"

env -i HOME="$work/home" XDG_DATA_HOME="$work/data" LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$calvex" --verify-replay "${files[@]}" >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] || fail "--verify-replay: status $status: $(cat "$work/out" "$work/err")"
for file in "${files[@]}"; do
    grep -F "$file: " "$work/out" | grep -q ': OK$' || fail "no OK line for $file in: $(cat "$work/out")"
done
[ -s "$work/err" ] && fail "errors: $(cat "$work/err")"
[ -e "$work/data" ] && fail "--verify-replay wrote in the player's folder"

# Between them the replays play both modes, reach level 7 and end in a game
# over (the end line: end HOW TICK MODE ROWS LEVEL PIECES MILLISECONDS).
ends=$(cat "$fixtures"/*.replay | grep '^end ')
for wanted in ' classic ' ' challenge ' '^end game-over ' '^end [a-z-]* [0-9]* [a-z]* [0-9]* 7 '; do
    grep -q -- "$wanted" <<<"$ends" || fail "no replay whose end line has '$wanted'"
done

"$generator" "$work/written" || fail "the generator failed"
for fixture in "$fixtures"/*.replay; do
    written="$work/written/$(basename "$fixture")"
    if [ ! -e "$written" ]; then
        fail "$(basename "$fixture") is no longer written by the generator"
    elif ! cmp -s <(the_game "$fixture") <(the_game "$written"); then
        fail "$(basename "$fixture") differs from the game its script plays now"
    fi
done
for written in "$work/written"/*.replay; do
    [ -e "$fixtures/$(basename "$written")" ] || fail "$(basename "$written") is not in $fixtures"
done

[ "$failures" = 0 ] && echo "ok: ${#files[@]} replays verified"
exit $((failures > 0))
