#!/bin/bash
# Checks of an installed prefix, one per call:
#   install_test.sh install BUILD PREFIX         cmake --install into a fresh PREFIX
#   install_test.sh files PREFIX EXPECTED        what lands is exactly EXPECTED
#   install_test.sh desktop PREFIX               desktop entry and metainfo validate
#   install_test.sh manual PREFIX                man renders both pages without a warning,
#                                                from sources without control characters
#   install_test.sh pkg-config PREFIX LIBDIR SOURCE WORK
#   install_test.sh cmake PREFIX SOURCE WORK     a library user's program builds and runs
set -u
fail() { echo "FAILED: $*"; exit 1; }

# installed_files PREFIX: every file and link below PREFIX, one a line.
installed_files() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort); }

# digest_matches PROGRAM: PROGRAM prints the digest of a file as md5sum does.
digest_matches() {
    local sample="$work/sample.txt"
    echo "a sample for the digest" >"$sample"
    local got expected
    got=$("$1" "$sample") || fail "$1 did not run"
    expected=$(md5sum "$sample")
    [ "$got" = "$expected" ] || fail "$1 printed '$got', md5sum '$expected'"
}

case $1 in
install)
    rm -rf "$3"
    cmake --install "$2" --prefix "$3" >/dev/null || fail "cmake --install"
    ;;
files)
    diff -u "$3" <(installed_files "$2") || fail "the installed files differ from $3"
    ;;
desktop)
    desktop-file-validate "$2/share/applications/calvex.desktop" || fail "desktop-file-validate"
    appstreamcli validate --no-net "$2"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
    ;;
manual)
    for page in "$2/share/man/man6/calvex.6.gz" "$2/share/man/man1/tessork.1.gz"; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l -Tutf8 "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page: $warnings"
        # A control character in the source, such as a form feed where \f
        # was meant, renders as text without a warning.
        controls=$(zcat "$page" | grep -naP '[\x00-\x08\x0B-\x1F\x7F]')
        [ -z "$controls" ] || fail "$page holds control characters: $controls"
        lines=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l -Tutf8 "$page" 2>/dev/null | wc -l)
        [ "$lines" -gt 40 ] || fail "$page renders as $lines lines"
    done
    ;;
pkg-config)
    work=$5
    mkdir -p "$work"
    flags=$(PKG_CONFIG_PATH="$2/$3/pkgconfig" pkg-config --cflags --libs tessork) ||
        fail "pkg-config finds no tessork"
    # shellcheck disable=SC2086
    cc -Wall -Wextra -Werror "$4/print_digest.c" $flags -o "$work/print_digest" ||
        fail "cc with the flags of pkg-config: $flags"
    LD_LIBRARY_PATH="$2/$3" digest_matches "$work/print_digest"
    ;;
cmake)
    work=$4
    rm -rf "$work"
    mkdir -p "$(dirname "$work")"
    cmake -S "$3" -B "$work" -DCMAKE_PREFIX_PATH="$2" >"$work.log" 2>&1 ||
        { cat "$work.log"; fail "find_package(Tessork)"; }
    cmake --build "$work" >>"$work.log" 2>&1 || { cat "$work.log"; fail "building"; }
    digest_matches "$work/print_digest"
    ;;
*)
    fail "unknown check $1"
    ;;
esac
echo "ok: $1"
