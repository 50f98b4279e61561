#!/bin/bash
# Builds sdk_client.c from the package's sdk/ folder alone, once against each
# import library (libtessork.dll.a, and Tessork.lib as far as the GNU linker
# reads it), checks that each program imports nTessork and MDFile from
# Tessork.dll, and runs it under Wine beside the package's Tessork.dll: it
# must print the MD5 digest of data.xq that md5sum computes.
# Usage: sdk_client_test.sh PACKAGE_DIR CLIENT_SOURCE C_COMPILER OBJDUMP
set -eu
package=$(realpath "$1")
source=$(realpath "$2")
cc=$3
objdump=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$package/sdk" "$work/sdk"
cp "$package/Tessork.dll" "$package/data.xq" "$work/"
expected=$(md5sum <"$work/data.xq" | cut -d' ' -f1)

for import_library in libtessork.dll.a Tessork.lib; do
    client="$work/client-${import_library%%.*}.exe"
    "$cc" -std=c11 -Wall -Wextra -Werror -I"$work/sdk" "$source" "$work/sdk/$import_library" \
        -o "$client"
    imports=$("$objdump" -p "$client" | sed -n '/DLL Name: Tessork.dll/,/^$/p')
    for name in nTessork MDFile; do
        if ! grep -qw "$name" <<<"$imports"; then
            echo "$client (through $import_library) does not import $name from Tessork.dll" >&2
            exit 1
        fi
    done
    digest=$(cd "$work" && wine "$client" data.xq | tr -d '\r')
    if [ "$digest" != "$expected" ]; then
        echo "$client (through $import_library) printed \"$digest\", md5sum says $expected" >&2
        exit 1
    fi
    echo "$import_library: the client imports nTessork and MDFile and digests data.xq right"
done
