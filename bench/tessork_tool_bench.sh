#!/bin/sh
# The tessork command beside the archivers users compare it with, in one run
# on page-cached files: pack against "zip -0 -r" and "tar cf" (and against one
# MD5 pass plus the write, that is md5sum of the files plus tar cf), list
# against "unzip -l" (both read the directory alone), list --verify and verify
# against "unzip -t" (both check every byte), extract of one entry against
# "unzip -p", extract of all entries against "unzip -qo", all of a stored zip
# of the same files. Prints the median of each and the ratios.
#
# Usage: bench/tessork_tool_bench.sh TESSORK [FOLDER [MIB [RUNS]]]
#   TESSORK  the tessork command to measure
#   FOLDER   where the files go (default $TMPDIR or /tmp; /dev/shm for tmpfs)
#   MIB      total size of the 20 input files (default 1024)
#   RUNS     runs of each command, the median is reported (default 5)
set -eu

tessork=$(realpath "$1")
base=${2:-${TMPDIR:-/tmp}}
mebibytes=${3:-1024}
runs=${4:-5}
for tool in zip unzip tar md5sum; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d "$base/tessork-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM HUP
cd "$work"

mkdir files
entries=20
entry_mib=$((mebibytes / entries))
i=0
while [ $i -lt $entries ]; do
    head -c $((entry_mib * 1048576)) /dev/urandom >"files/entry$i.bin"
    i=$((i + 1))
done
names=$(ls files/* | tr '\n' ' ')
one=files/entry$((entries - 1)).bin

# Median wall time in seconds of running the command RUNS times, with the
# output folder emptied before each run.
median() {
    n=0
    : >times
    while [ $n -lt "$runs" ]; do
        rm -rf out && mkdir out
        start=$(date +%s.%N)
        sh -c "$1" >/dev/null
        end=$(date +%s.%N)
        echo "$end - $start" | bc >>times
        n=$((n + 1))
    done
    sort -n times | sed -n "$(((runs + 1) / 2))p"
}

# As median, for a command of a few milliseconds: the median time of REPEATS
# runs in a row divided by REPEATS, so that the shell started around them and
# the clock read around them do not weigh on it.
median_of_repeats() {
    total=$(median "i=0; while [ \$i -lt $2 ]; do $1; i=\$((i + 1)); done")
    echo "$total / $2" | bc -l
}

report() {
    printf '%-28s %9.4f s   %-22s %9.4f s   ratio %6.2f\n' "$1" "$2" "$3" "$4" \
        "$(echo "$2 / $4" | bc -l)"
}

echo "$entries files, $mebibytes MiB in all, in $base; median of $runs runs"

pack=$(median "'$tessork' pack out/a.xq $names")
zip=$(median "zip -q -0 -r out/a.zip files")
tar=$(median "tar cf out/a.tar files")
md5=$(median "md5sum $names")
report "tessork pack" "$pack" "zip -0 -r" "$zip"
report "tessork pack" "$pack" "tar cf" "$tar"
report "tessork pack" "$pack" "md5sum + tar cf" "$(echo "$md5 + $tar" | bc -l)"

"$tessork" pack a.xq $names
zip -q -0 -r a.zip files
report "tessork list" "$(median_of_repeats "'$tessork' list a.xq" 200)" \
    "unzip -l" "$(median_of_repeats "unzip -l a.zip" 200)"
test_zip=$(median "unzip -tq a.zip")
report "tessork list --verify" "$(median "'$tessork' list --verify a.xq")" "unzip -t" "$test_zip"
report "tessork verify" "$(median "'$tessork' verify a.xq")" "unzip -t" "$test_zip"
report "tessork extract one" "$(median "'$tessork' extract a.xq $one -C out")" \
    "unzip -p" "$(median "unzip -p a.zip $one >out/one")"
report "tessork extract all" "$(median "'$tessork' extract a.xq -C out $names")" \
    "unzip -qo" "$(median "unzip -qo a.zip -d out")"
report "tessork verify" "$(median "'$tessork' verify a.xq")" "md5sum of the archive" \
    "$(median "md5sum a.xq")"
