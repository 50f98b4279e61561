#!/bin/bash
# Makes a Wine prefix as wineboot leaves it, with none of the font settings
# of make_wine_prefix.sh: the fonts a Wine user starts with.
# PREFIX/calvex-ready marks it complete.
# Usage: make_default_wine_prefix.sh PREFIX
set -eu
prefix=$1
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
wineserver --wait
touch "$prefix/calvex-ready"
