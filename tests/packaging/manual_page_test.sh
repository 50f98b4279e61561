#!/bin/bash
# The manual pages as man gives them to a reader in the C locale, where the
# terminal is taken for ASCII, and in C.UTF-8, one check per call:
#   manual_page_test.sh warnings PAGE...
#       groff warns of nothing in either locale: no character it cannot draw
#   manual_page_test.sh box PAGE TEXTS_DIR
#       the page says what the game's start-up box says, in English in both
#       locales and in Chinese too in C.UTF-8; the words are read from the
#       game's tables of texts in TEXTS_DIR
set -u
check=$1
fail() { echo "FAILED: $*"; exit 1; }

locales=(C C.UTF-8)

# render LOCALE PAGE: the page as man formats it for that locale, each
# paragraph on one line with its spaces squeezed, so that no phrase is cut
# by a line end or a hyphen. groff's warnings go to standard error.
render() {
    env -i PATH="$PATH" LC_ALL="$1" MANWIDTH=4000 man --warnings=w -l "$2" | tr -s ' '
}

# game_text TABLE KEY: the text of KEY in one of the game's tables.
game_text() {
    local text
    text=$(sed -n "s/^ *{Text::$2, \"\(.*\)\"},\$/\1/p" "$1")
    [ -n "$text" ] || fail "no text $2 in $1"
    echo "$text"
}

case $1 in
warnings)
    shift
    for page in "$@"; do
        for locale in "${locales[@]}"; do
            warnings=$(render "$locale" "$page" 2>&1 >/dev/null)
            [ -z "$warnings" ] || fail "$page in $locale: $warnings"
        done
    done
    ;;
box)
    page=$2
    english=$(game_text "$3/english_texts.cpp" RendererFailed)
    chinese=$(game_text "$3/chinese_texts.cpp" RendererFailed)
    for locale in "${locales[@]}"; do
        grep -qF "$english" <<<"$(render "$locale" "$page" 2>/dev/null)" ||
            fail "$page in $locale does not say \"$english\""
    done
    grep -qF "$chinese" <<<"$(render C.UTF-8 "$page" 2>/dev/null)" ||
        fail "$page in C.UTF-8 does not say \"$chinese\""
    ;;
*)
    fail "unknown check $1"
    ;;
esac
echo "ok: $check"
