# shellcheck shell=bash
# Sourced by the tests that prove the replays of tests/replays/ with the
# running program, not run.

# as_version VERSION FILE OUT: FILE with the program line of VERSION and its
# digest made anew over the lines above it, so that a replay of another
# version of the program reads as one of this version.
as_version() {
    sed -e '$d' -e "2s/^program .*/program $1/" "$2" >"$3"
    printf 'md5 %s\n' "$(md5sum <"$3" | cut -d' ' -f1)" >>"$3"
}
