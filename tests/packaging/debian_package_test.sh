#!/bin/bash
# Checks of the Debian packages, one per call:
#   debian_package_test.sh build CPACK_CONFIG OUT VERSION   cpack makes the packages in OUT
#   debian_package_test.sh lintian OUT                      lintian reports no error
#   debian_package_test.sh depends OUT                      dependencies come from the binaries
#   debian_package_test.sh game OUT CLOSE_TOOL SHOTS        the unpacked game starts from a
#                                                           folder without data.xq, shows
#                                                           its menu, and ends with 0 when closed
set -u
fail() { echo "FAILED: $*"; exit 1; }

# depends_on PACKAGE_FILE DEPENDENCY...: the package's Depends name each one.
depends_on() {
    local depends
    depends=$(dpkg-deb -f "$1" Depends) || fail "$1 has no control file"
    shift
    for dependency in "$@"; do
        grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" ||
            fail "Depends lacks $dependency: $depends"
    done
}

case $1 in
build)
    out=$3
    rm -rf "$out"
    cpack --config "$2" -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; fail "cpack"; }
    for package in calvex libtessork1 libtessork-dev tessork; do
        [ -f "$out/${package}_$4_amd64.deb" ] || fail "no ${package}_$4_amd64.deb in $out"
    done
    ;;
lintian)
    # lintian warns when run as root, which the tests may be.
    report=$(lintian --fail-on error "$2"/*.deb 2>&1)
    status=$?
    grep -v 'running with root privileges' <<<"$report"
    [ "$status" -eq 0 ] || fail "lintian reports errors"
    ;;
depends)
    depends_on "$2"/calvex_*.deb libtessork1 libsdl2-2.0-0 libopengl0 libfreetype6 fonts-wqy-zenhei libgl1
    depends_on "$2"/libtessork1_*.deb libjpeg62-turbo libpng16-16 libgif7
    depends_on "$2"/libtessork-dev_*.deb libtessork1
    depends_on "$2"/tessork_*.deb libtessork1
    ;;
game)
    out=$2
    close_tool=$3
    shots=$4
    mkdir -p "$shots"
    root="$out/root"
    rm -rf "$root"
    for package in "$out"/*.deb; do
        dpkg-deb -x "$package" "$root" || fail "dpkg-deb -x $package"
    done
    source "$(dirname "$(realpath "$0")")/../shell/xvfb_session.sh"
    trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
    start_display
    # Installed in /usr the game finds its library there; in a scratch root
    # the loader is told where the packaged library lies.
    library=$(find "$root/usr" -name libtessork.so.1 -printf '%h\n' | head -n 1)
    [ -n "$library" ] || fail "no libtessork.so.1 in the packages"
    elsewhere="$out/elsewhere"
    mkdir -p "$elsewhere"
    (cd "$elsewhere" && exec env LD_LIBRARY_PATH="$library" LIBGL_ALWAYS_SOFTWARE=1 \
        SDL_AUDIODRIVER=dummy "$root/usr/games/calvex" >"$out/game.out" 2>&1) &
    game_pid=$!
    window=$(wait_window '^Blokrin$') || { cat "$out/game.out"; fail "no game window"; }
    menu_drawn() { [ "$(lit "$1")" -gt 20000 ]; }
    wait_screen menu menu_drawn || fail "the menu is not drawn"
    "$close_tool" "$window"
    wait_exit
    [ "$status" -eq 0 ] || { cat "$out/game.out"; fail "closing the window gave status $status"; }
    ;;
*)
    fail "unknown check $1"
    ;;
esac
echo "ok: $1"
