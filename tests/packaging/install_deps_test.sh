#!/bin/bash
# tools/install-deps and tools/play as a user without root on a machine
# without sudo: with every package present nothing asks for root; with one
# missing both print the command for root to run and exit non-zero.
# Usage: install_deps_test.sh TOOLS_DIR
set -u
tools=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
check() {  # check NAME CONDITION-STATUS
    if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

# The commands the scripts use, and no sudo.
mkdir "$work/bin"
for program in sh dpkg-query grep id dirname cat mkdir tail nproc; do
    ln -s "$(command -v "$program")" "$work/bin/$program"
done

# tree NAME PACKAGE...: a checkout whose package list is the given packages.
tree() {
    local dir="$work/tree-$1"
    shift
    mkdir -p "$dir/tools"
    cp "$tools/install-deps" "$tools/play" "$tools/stage.sh" "$dir/tools/"
    printf '# packages\n' >"$dir/tools/debian-packages.txt"
    printf '%s\n' "$@" >>"$dir/tools/debian-packages.txt"
    chmod -R a+rwX "$dir"
    echo "$dir"
}

# as_user COMMAND...: runs it as an ordinary user with only the commands above.
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups -- env -i PATH="$work/bin" "$@"
    else
        env -i PATH="$work/bin" "$@"
    fi
}

present=$(tree present coreutils)
out=$(as_user "$present/tools/install-deps" 2>&1)
status=$?
[ "$status" -eq 0 ] && [ -z "$out" ]
check "every package present: install-deps ends with 0 and says nothing (got $status: $out)" $?

missing=$(tree missing coreutils calvex-no-such-package)
expected="apt-get update && apt-get install -y calvex-no-such-package"
out=$(as_user "$missing/tools/install-deps" 2>&1)
status=$?
[ "$status" -ne 0 ] && grep -qF "$expected" <<<"$out" && grep -q "no sudo" <<<"$out"
check "a package missing, no sudo: install-deps prints the command for root (got $status: $out)" $?

out=$(as_user "$missing/tools/play" 2>&1)
status=$?
[ "$status" -ne 0 ] && grep -qF "Checking the Debian packages... FAILED" <<<"$out" &&
    grep -qF "$expected" <<<"$out"
check "a package missing, no sudo: play stops at its first stage with the command (got $status: $out)" $?

[ "$failures" -eq 0 ]
