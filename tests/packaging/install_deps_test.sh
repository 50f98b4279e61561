#!/bin/bash
# tools/install-deps and tools/play as a user without root on a machine
# without sudo: with every package of the lists asked for present nothing
# asks for root; with one missing both print the command for root to run,
# which waits for the dpkg lock, and exit non-zero; play asks only for its
# own list; a call without a list or with an unknown one is refused. With a
# stand-in sudo and apt-get: the password prompt says how many packages are
# missing and how much apt-get downloads, and then they are installed.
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
for program in sh dpkg-query grep id dirname cat mkdir tail nproc realpath awk; do
    ln -s "$(command -v "$program")" "$work/bin/$program"
done

# tree NAME LIST=PACKAGE,... ...: a checkout whose package lists hold the
# given packages.
tree() {
    local dir="$work/tree-$1"
    shift
    mkdir -p "$dir/tools/packages"
    cp "$tools/install-deps" "$tools/play" "$tools/stage.sh" "$dir/tools/"
    for list in "$@"; do
        printf '# packages\n' >"$dir/tools/packages/${list%%=*}.txt"
        tr ',' '\n' <<<"${list#*=}" >>"$dir/tools/packages/${list%%=*}.txt"
    done
    chmod -R a+rwX "$dir"
    echo "$dir"
}

# as_user COMMAND...: runs it as an ordinary user with only the commands of
# the folder user_path names, by default those above.
user_path=$work/bin
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups -- env -i PATH="$user_path" "$@"
    else
        env -i PATH="$user_path" "$@"
    fi
}

present=$(tree present play=coreutils test=coreutils)
out=$(as_user "$present/tools/install-deps" play test 2>&1)
status=$?
[ "$status" -eq 0 ] && [ -z "$out" ]
check "every package present: install-deps ends with 0 and says nothing (got $status: $out)" $?

missing=$(tree missing play=coreutils test=coreutils,calvex-no-such-package)
expected="apt-get install -y -o DPkg::Lock::Timeout=600 calvex-no-such-package"
out=$(as_user "$missing/tools/install-deps" play test 2>&1)
status=$?
[ "$status" -ne 0 ] && grep -qF "$expected" <<<"$out" && grep -q "no sudo" <<<"$out"
check "a package missing, no sudo: install-deps prints the command for root (got $status: $out)" $?

out=$(as_user "$missing/tools/install-deps" play 2>&1)
status=$?
[ "$status" -eq 0 ] && [ -z "$out" ]
check "a package missing from another list: install-deps play ends with 0 (got $status: $out)" $?

# Without cmake on its PATH, play stops at its second stage once its
# packages are found.
out=$(as_user "$missing/tools/play" 2>&1)
status=$?
[ "$status" -ne 0 ] && grep -qF "Checking the Debian packages... done" <<<"$out" &&
    grep -qF "Configuring the build... FAILED" <<<"$out"
check "play asks only for the packages of building and playing (got $status: $out)" $?

unplayable=$(tree unplayable play=coreutils,calvex-no-such-package)
out=$(as_user "$unplayable/tools/play" 2>&1)
status=$?
[ "$status" -ne 0 ] && grep -qF "Checking the Debian packages... FAILED" <<<"$out" &&
    grep -qF "$expected" <<<"$out"
check "a package of play missing, no sudo: play stops at its first stage with the command (got $status: $out)" $?

# A sudo that notes the prompt it was given in place of asking, and an
# apt-get that notes each call and would download two packages, 2.2 MB.
calls="$work/calls"
mkdir -m 777 "$calls"
cp -a "$work/bin" "$work/sudo-bin"
cat >"$work/sudo-bin/sudo" <<END
#!/bin/sh
[ "\$1" = -p ] || exit 64
printf '%s\\n' "\$2" >>"$calls/prompts"
shift 2
exec "\$@"
END
cat >"$work/sudo-bin/apt-get" <<END
#!/bin/sh
case " \$* " in
*" --print-uris "*)
    echo "'http://deb.example.org/a.deb' a.deb 1500000 SHA256:00"
    echo "'http://deb.example.org/b.deb' b.deb 700000 SHA256:00"
    ;;
*) echo "apt-get \$*" >>"$calls/apt-get" ;;
esac
END
chmod 755 "$work/sudo-bin/sudo" "$work/sudo-bin/apt-get"

user_path=$work/sudo-bin
out=$(as_user "$unplayable/tools/play" 2>&1)
status=$?
prompt="To install 1 Debian package (2 to download with what they need, 2.2 MB),"
prompt="$prompt sudo asks for the password of %p: "
prompts=$(cat "$calls/prompts" 2>&1)
grep -qxF "$prompt" <<<"$prompts"
check "a package of play missing: sudo's prompt says what is installed (got $prompts)" $?
installs=$(cat "$calls/apt-get" 2>&1)
grep -qxF "apt-get install -y -o DPkg::Lock::Timeout=600 calvex-no-such-package" <<<"$installs" &&
    grep -qF "Checking the Debian packages... done" <<<"$out"
check "a package of play missing: play installs it through sudo (got $status: $out; $installs)" $?
user_path=$work/bin

for arguments in "" "no-such-list"; do
    # shellcheck disable=SC2086
    out=$(as_user "$present/tools/install-deps" $arguments 2>&1)
    status=$?
    [ "$status" -eq 2 ] && [ -n "$out" ]
    check "install-deps '$arguments' is refused with status 2 and a message (got $status: $out)" $?
done

[ "$failures" -eq 0 ]
