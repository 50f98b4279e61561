#!/bin/bash
# The README.txt of the Windows zip reads in a window 80 columns wide: no
# line is wider than 78 columns, a Chinese character counting as two, and
# no command is cut across lines (no line begins with an option such as
# --print-settings, which belongs beside the Calvex.exe before it).
# Usage: windows_readme_test.sh README_TEMPLATE
set -u
readme=$1
widest=78
problems=""
number=0
while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=${line%$'\r'}
    width=$(printf '%s' "$line" | LC_ALL=C.UTF-8 wc -L)
    if [ "$width" -gt "$widest" ]; then
        problems+=$'\n'"  line $number is $width columns wide: $line"
    fi
    if [[ $line =~ ^[[:space:]]*-- ]]; then
        problems+=$'\n'"  line $number begins with an option cut from its command: $line"
    fi
done <"$readme"
if [ -n "$problems" ]; then
    echo "FAILED: $readme:$problems"
    exit 1
fi
echo "ok: $number lines of $readme"
