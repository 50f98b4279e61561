#!/bin/bash
# calvex --print-settings prints the language a run would speak, chosen as
# the game chooses it: --lang, else the settings file's language, else the
# locale. Usage: print_settings_language_test.sh CALVEX
set -u
calvex=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/calvex"
failures=0

# expect NAME SETTINGS LOCALE LINE [OPTION...]: the printed settings hold LINE.
expect() {
    local name=$1 settings=$2 locale=$3 line=$4
    shift 4
    printf '%b' "$settings" >"$work/calvex/calvex.conf"
    local printed
    printed=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" \
        XDG_CONFIG_HOME="$work" "$calvex" --print-settings "$@")
    if ! grep -qxF "$line" <<<"$printed"; then
        echo "$name: no line '$line' in:"
        echo "$printed"
        failures=$((failures + 1))
    fi
}

expect "the locale alone" '' en_US.UTF-8 'language = en'
expect "the settings over a Chinese locale" '[view]\nlanguage = en\n' zh_CN.UTF-8 'language = en'
expect "the settings in capitals" '[view]\nlanguage = EN\n' zh_CN.UTF-8 'language = en'
expect "the option over the settings" '[view]\nlanguage = en\n' en_US.UTF-8 'language = zh' \
    --lang ZH
[ "$failures" -eq 0 ]
