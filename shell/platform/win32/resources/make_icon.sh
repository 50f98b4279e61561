#!/bin/sh
# Assembles a Windows icon file from square PNG pictures: an icon directory
# of one entry per picture, each picture stored whole as PNG (which icons
# may hold since Windows Vista), in the order given.
# Usage: make_icon.sh OUTPUT PNG...
set -eu
output=$1
shift

# byte N: N as one raw byte; le16, le32: little-endian fields.
byte() { printf "\\$(printf %03o "$1")"; }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# The width a PNG's header gives (big-endian, at byte 16).
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }

{
    le16 0          # reserved
    le16 1          # type: icon
    le16 $#         # number of pictures
    offset=$((6 + 16 * $#))
    for png in "$@"; do
        width=$(png_width "$png")
        if [ "$width" -lt 1 ] || [ "$width" -gt 256 ]; then
            echo "make_icon.sh: $png is $width pixels wide; icons hold 1 to 256" >&2
            exit 1
        fi
        size=$(wc -c <"$png")
        byte $((width & 255))   # width, 0 meaning 256
        byte $((width & 255))   # height: the pictures are square
        byte 0                  # no palette
        byte 0                  # reserved
        le16 1                  # colour planes
        le16 32                 # bits per pixel
        le32 "$size"
        le32 "$offset"
        offset=$((offset + size))
    done
    cat "$@"
} >"$output.part"
mv "$output.part" "$output"
