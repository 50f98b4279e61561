#!/bin/bash
# Replays cross between the builds: Calvex.exe under Wine verifies the
# replays of tests/replays/ (as of its own version), the generator built for
# Windows writes the same bytes as the one built for Linux, and the Linux
# calvex verifies what the Windows generator wrote.
# Usage: replay_cross_test.sh CALVEX_EXE WINDOWS_GENERATOR LINUX_BUILD FIXTURES
#   LINUX_BUILD is the Linux build (the default preset) with calvex and the
#   generator built.
set -u
calvex_exe=$(realpath "$1")
windows_generator=$(realpath "$2")
linux_calvex="$3/shell/calvex"
linux_generator="$3/tests/support/calvex_replay_fixtures"
fixtures=$(realpath "$4")
source "$(dirname "$(realpath "$0")")/../replay/replay_version.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

for program in "$linux_calvex" "$linux_generator"; do
    [ -x "$program" ] || { echo "FAILED: no $program: build the default preset first"; exit 1; }
done
version=$("$linux_calvex" --version | sed -n 's/^calvex //p')

# verify_under_wine DIR: Calvex.exe --verify-replay of every replay in DIR,
# named as it is there; the output in DIR/verdicts, the status in status.
verify_under_wine() {
    local names=()
    for file in "$1"/*.replay; do names+=("$(basename "$file")"); done
    (cd "$1" && wine "$calvex_exe" --verify-replay "${names[@]}" >verdicts 2>&1)
    status=$?
    ok_lines=$(tr -d '\r' <"$1/verdicts" | grep -c ': OK$')
    [ "$status" = 0 ] && [ "$ok_lines" = "${#names[@]}" ] && [ "${#names[@]}" -ge 4 ]
}

mkdir -p "$work/linux" "$work/windows" "$work/written-on-linux"
for fixture in "$fixtures"/*.replay; do
    as_version "$version" "$fixture" "$work/linux/$(basename "$fixture")"
done
verify_under_wine "$work/linux" ||
    fail "Calvex.exe --verify-replay of the Linux replays: status $status: $(cat "$work/linux/verdicts")"

(cd "$work/windows" && wine "$windows_generator" .) || fail "the Windows generator failed"
"$linux_generator" "$work/written-on-linux" || fail "the Linux generator failed"
for written in "$work/written-on-linux"/*.replay; do
    cmp -s "$written" "$work/windows/$(basename "$written")" ||
        fail "$(basename "$written"): the Windows generator wrote other bytes than the Linux one"
done
"$linux_calvex" --verify-replay "$work/windows"/*.replay >"$work/windows.verdicts" 2>&1 ||
    fail "calvex --verify-replay of the Windows replays: $(cat "$work/windows.verdicts")"
[ "$(grep -c ': OK$' "$work/windows.verdicts")" -ge 4 ] ||
    fail "fewer than four OK lines: $(cat "$work/windows.verdicts")"

[ "$failures" = 0 ] && echo "ok: the replays cross between the Linux and the Windows build"
exit $((failures > 0))
