#!/bin/bash
# Checks of the Debian packages, one per call:
#   debian_package_test.sh build SOURCE BUILD OUT VERSION GENERATOR CC CXX
#                                                           a release build of SOURCE
#                                                           of its own in BUILD, as
#                                                           tools/package makes it; cpack
#                                                           makes its packages in OUT
#   debian_package_test.sh lintian OUT                      lintian -I --pedantic reports no
#                                                           error and no warning
#   debian_package_test.sh depends OUT                      dependencies come from the binaries
#   debian_package_test.sh library OUT LIBDIR               the library packages: multiarch
#                                                           folder, Multi-Arch, symbols file,
#                                                           ldconfig trigger, pkg-config flags
#   debian_package_test.sh scripts OUT                      no maintainer scripts, no empty
#                                                           folder; installed, removed and
#                                                           purged by name in a scratch root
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
    # The packages come from a build of their own, never from the tree the
    # other tests run from: cpack builds what is out of date in the tree it
    # packages, which would rewrite the library under the tests that load it.
    source=$2
    build=$3
    out=$4
    log="$build.log"
    : >"$log"
    cmake -S "$source" -B "$build" -G "$6" -DCMAKE_C_COMPILER="$7" -DCMAKE_CXX_COMPILER="$8" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALVEX_RELEASE_BUILD=ON -DBUILD_TESTING=OFF \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >>"$log" 2>&1 &&
        cmake --build "$build" --parallel 4 >>"$log" 2>&1 ||
        { tail -n 60 "$log"; fail "the package build in $build"; }
    rm -rf "$out"
    # CPack writes the members that are not files of the build with the
    # umask's modes, so it runs with Debian's usual one.
    (umask 022 && cpack --config "$build/CPackConfig.cmake" -B "$out") >>"$log" 2>&1 ||
        { tail -n 60 "$log"; fail "cpack"; }
    for package in calvex libtessork1 libtessork-dev tessork; do
        [ -f "$out/${package}_$5_amd64.deb" ] || fail "no ${package}_$5_amd64.deb in $out"
    done
    ;;
lintian)
    # lintian warns when run as root, which the tests may be.
    report=$(lintian -I --pedantic --fail-on error,warning "$2"/*.deb 2>&1)
    status=$?
    grep -v 'running with root privileges' <<<"$report"
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
    ;;
library)
    out=$2
    libdir=$3
    work="$out/library"
    rm -rf "$work"
    mkdir -p "$work"
    for package in libtessork1 libtessork-dev; do
        deb=$(echo "$out/${package}"_*.deb)
        [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ] || fail "$package is not Multi-Arch: same"
        dpkg-deb -R "$deb" "$work/$package" || fail "dpkg-deb -R $deb"
    done
    root="$work/libtessork1"
    [ -f "$root/usr/$libdir/libtessork.so.1" ] || fail "no usr/$libdir/libtessork.so.1 in libtessork1"
    [ "$(cat "$root/DEBIAN/triggers")" = "activate-noawait ldconfig" ] ||
        fail "libtessork1 does not activate the ldconfig trigger"
    # The symbols file names exactly the library's exports, with versions.
    mkdir -p "$work/gensymbols/debian"
    printf 'Source: calvex\n\nPackage: libtessork1\nArchitecture: any\n' \
        >"$work/gensymbols/debian/control"
    (cd "$work/gensymbols" && dpkg-gensymbols -plibtessork1 -P"$root" -v1.0.0 \
        -I"$root/DEBIAN/symbols" -O"$work/symbols.generated" -c4) ||
        fail "the symbols file of libtessork1 differs from the library's exports"
    # A symbol's version is the first release that has it: a version of the
    # package's changelog, as dpkg compares them (1.0 comes before 1.0.0).
    released=$(zcat "$root/usr/share/doc/libtessork1/changelog.gz" |
        dpkg-parsechangelog -l- --all -S Version) || fail "no changelog in libtessork1"
    unreleased=$(awk '/^ / { print $2 }' "$root/DEBIAN/symbols" | sort -u | grep -vxF "$released")
    [ -z "$unreleased" ] ||
        fail "the symbols file names versions that were never released: $unreleased"
    # Installed in /usr, the flags name no system folder.
    dev="$work/libtessork-dev"
    pc="$dev/usr/$libdir/pkgconfig/tessork.pc"
    grep -qx 'prefix=/usr' "$pc" || fail "tessork.pc does not name the prefix /usr: $(head -n 1 "$pc")"
    flags=$(PKG_CONFIG_PATH="$dev/usr/$libdir/pkgconfig" pkg-config --cflags --libs tessork) ||
        fail "pkg-config reads no tessork.pc"
    flags=$(xargs <<<"$flags")
    [ "$flags" = "-ltessork" ] || fail "pkg-config gives '$flags', not '-ltessork'"
    ;;
scripts)
    out=$2
    for deb in "$out"/*.deb; do
        scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'pre|post') &&
            fail "$deb has maintainer scripts: $scripts"
        # A folder entry that no other entry lies below.
        empty=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | LC_ALL=C sort |
            awk 'prev != "" && index($0, prev) != 1 && prev ~ /\/$/ { print prev } { prev = $0 }
                 END { if (prev ~ /\/$/) print prev }')
        [ -z "$empty" ] || fail "$deb has empty folders: $empty"
    done
    # A dpkg database of its own: what the packages do to a system, without
    # the system's.
    root="$out/dpkg-root"
    rm -rf "$root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--force-not-root)
    dpkg_root() { dpkg --root="$root" "${as_root[@]}" --force-depends "$@" >>"$out/dpkg.log" 2>&1; }
    : >"$out/dpkg.log"
    packages=(calvex libtessork1 libtessork-dev tessork)
    dpkg_root --install "$out"/*.deb || { cat "$out/dpkg.log"; fail "dpkg --install"; }
    dpkg_root --remove "${packages[@]}" || { cat "$out/dpkg.log"; fail "dpkg --remove by name"; }
    dpkg_root --purge "${packages[@]}" || { cat "$out/dpkg.log"; fail "dpkg --purge by name"; }
    left=$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/*")
    [ -z "$left" ] || fail "files left after purging: $left"
    left=$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Package} ${Status}\n' 2>/dev/null)
    [ -z "$left" ] || fail "packages left after purging: $left"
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
        SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data" \
        "$root/usr/games/calvex" >"$out/game.out" 2>&1) &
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
