#!/bin/bash
# The commands of the player's files, through the real program and no
# display: `calvex --records` on a records file that cannot be read says
# what is wrong and fails, and `calvex --write-settings` makes the settings
# file on a fresh account and keeps a player's own lines.
# Usage: player_files_commands_test.sh CALVEX
set -u
calvex=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run ARGUMENTS...: calvex in the scratch account; sets status, and leaves
# its output in $work/out and $work/err.
run() {
    env -i HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$calvex" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

records="$work/data/calvex/records.tsv"
run --records --lang en
[ "$status" = 0 ] || fail "--records without a file: status $status"
grep -q "No records yet" "$work/out" || fail "--records without a file: $(cat "$work/out")"
# The C locale names no language: the game, and so the listing, speaks
# Chinese.
run --records
grep -q "还没有纪录" "$work/out" || fail "--records in the C locale: $(cat "$work/out")"

mkdir -p "$(dirname "$records")"
printf '# calvex records 1\nclassic\t1\n' >"$records"
run --records
[ "$status" = 1 ] || fail "--records of a damaged file: status $status"
[ -s "$work/out" ] && fail "--records of a damaged file printed: $(cat "$work/out")"
grep -qF "calvex: $records:2: a record has 6 or 7 fields" "$work/err" ||
    fail "--records of a damaged file said: $(cat "$work/err")"

rm "$records"
mkdir "$records"
run --records
[ "$status" = 1 ] || fail "--records of a folder: status $status"
grep -qF "calvex: $records: not a regular file" "$work/err" ||
    fail "--records of a folder said: $(cat "$work/err")"

settings="$work/config/calvex/calvex.conf"
run --print-settings
cp "$work/out" "$work/printed"
run --write-settings
[ "$status" = 0 ] || fail "--write-settings on a fresh account: status $status, $(cat "$work/err")"
grep -qF "written to $settings" "$work/out" || fail "--write-settings said: $(cat "$work/out")"
cmp -s "$settings" "$work/printed" || fail "--write-settings wrote other settings than it prints"

printf '# my own keys\n[keys]\ndown = S\n' >"$settings"
run --write-settings
[ "$status" = 0 ] || fail "--write-settings over a file: status $status, $(cat "$work/err")"
head -n 3 "$settings" | cmp -s - <(printf '# my own keys\n[keys]\ndown = S\n') ||
    fail "--write-settings lost the player's lines: $(cat "$settings")"
run --print-settings
grep -qx "down = S" "$work/out" || fail "the player's key is no longer in force: $(cat "$work/out")"
cp "$settings" "$work/before"
run --write-settings
cmp -s "$settings" "$work/before" || fail "a second --write-settings changed the file"
grep -qF "left as it is" "$work/out" || fail "a second --write-settings said: $(cat "$work/out")"

[ "$failures" = 0 ] && echo "all commands of the player's files behave"
exit $((failures != 0))
