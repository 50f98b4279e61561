#!/bin/bash
# What the game's package and its AppStream metainfo tell someone choosing
# it, held to what the game does: it speaks English as well as Chinese
# (--lang en), and it takes gamepads as well as the keyboard. One check per
# call:
#   game_description_test.sh metainfo METAINFO   the description and <supports>
#   game_description_test.sh package PACKAGES    the Description of calvex_*.deb
set -u
check=$1
fail() { echo "FAILED: $*"; exit 1; }

# says WHAT TEXT PHRASE...: TEXT holds every PHRASE.
says() {
    local what=$1 text=$2
    shift 2
    for phrase in "$@"; do
        grep -qiF -- "$phrase" <<<"$text" || fail "$what does not say \"$phrase\": $text"
    done
}

case $check in
metainfo)
    description=$(sed -n '/<description>/,/<\/description>/p' "$2" | tr -s ' \n' ' ')
    says "the metainfo's description" "$description" Chinese English "--lang en" keyboard gamepad
    supports=$(sed -n '/<supports>/,/<\/supports>/p' "$2")
    says "the metainfo's <supports>" "$supports" \
        "<control>keyboard</control>" "<control>gamepad</control>"
    ;;
package)
    description=$(dpkg-deb -f "$(echo "$2"/calvex_*.deb)" Description) ||
        fail "no calvex package in $2"
    says "the package's Description" "$description" Chinese English "--lang en" keyboard gamepad
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
