#!/bin/bash
# The interface of libtessork.so against its baseline (an abidw corpus kept
# in the tree), read from the library's debug information:
#   library_abi.sh check BASELINE LIBRARY         fails when a program built
#                                                 against the baseline could
#                                                 break: an export removed or
#                                                 changed, a public type changed;
#                                                 exports added only are named
#   library_abi.sh write BASELINE LIBRARY SOURCE  writes the baseline anew
# The baseline holds the exports and the types of tessork.h they use; the
# archive handle stays opaque, so the library's own types may change freely.
set -u
fail() { echo "FAILED: $*"; exit 1; }
command -v abidiff >/dev/null ||
    fail "abidiff is missing: tools/install-deps test installs it (abigail-tools)"

case $1 in
check)
    baseline=$2
    library=$3
    # Without debug information abidiff sees no types and passes any change.
    readelf --section-headers "$library" | grep -q '\.debug_info' ||
        fail "$library has no debug information to compare"
    report=$(abidiff --no-added-syms --fail-no-debug-info "$baseline" "$library" 2>&1)
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "$report"
        fail "$library breaks the interface of $baseline (abidiff status $status)"
    fi
    added=$(abidiff --fail-no-debug-info "$baseline" "$library" 2>&1)
    if grep -q "[1-9][0-9]* Added" <<<"$added"; then
        echo "$added"
        echo "note: the library exports more than the baseline; once released, write it"
        echo "      anew with: cmake --build BUILD --target tessork_abi_baseline"
    fi
    ;;
write)
    baseline=$2
    library=$3
    source=$4
    cd "$source" || fail "no $source"
    # A release build names its sources relative to the source folder, any
    # other build with the folder's path; both are written relative.
    abidw --exported-interfaces-only --drop-private-types \
        --header-file ./assetlib/tessork.h --header-file "$source/assetlib/tessork.h" \
        --no-corpus-path --no-comp-dir-path --no-show-locs --type-id-style hash "$library" |
        sed "s|path='$source/|path='./|" >"$baseline.new" || fail "abidw $library"
    grep -q "class-decl name='Blob' size" "$baseline.new" ||
        fail "abidw found no public types in $library: is it built with debug information?"
    mv "$baseline.new" "$baseline"
    ;;
*)
    fail "unknown command $1"
    ;;
esac
echo "ok: $1"
