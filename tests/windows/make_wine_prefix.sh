#!/bin/bash
# Makes a fresh Wine prefix in which the Windows build runs as it would on a
# Chinese-capable desktop; PREFIX/calvex-ready marks it complete.
# Usage: make_wine_prefix.sh PREFIX [default]
# With "default", the prefix stays as wineboot leaves it, with the fonts a
# Wine user starts with; otherwise:
#  - Debian's Wine loads its own fonts only from the prefix: copy them in.
#  - Wine has no "Terminal" face; the game's font falls back to the CJK font
#    by its GB2312 request only by chance, so name the replacement.
#  - Message boxes draw in Tahoma, their captions in Tahoma Bold, neither
#    with Chinese: link both to the CJK font.
#  - Without a window manager, a managed window's destruction waits about
#    2 s for one: let Wine manage no window.
set -eu
prefix=$1
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
if [ "${2:-}" = default ]; then
    wineserver --wait
    touch "$prefix/calvex-ready"
    exit 0
fi
cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
cjk_face="WenQuanYi Zen Hei"
# The link as a REGEDIT4 list of strings: bytes in hex, each string ended by
# a zero, the list by another.
cjk_link=$(printf 'wqy-zenhei.ttc,%s\0\0' "$cjk_face" | od -An -tx1 -v | tr -s ' \n' ',' |
    sed 's/^,//; s/,$//')
settings="$prefix/calvex.reg"
cat >"$settings" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Terminal"="$cjk_face"

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]
"Tahoma"=hex(7):$cjk_link
"Tahoma Bold"=hex(7):$cjk_link
REG
wine regedit /S "$settings" >/dev/null 2>&1
wineserver --wait
touch "$prefix/calvex-ready"
