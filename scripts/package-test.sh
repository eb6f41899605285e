#!/usr/bin/env bash
# Builds the Debian packages, checks them with lintian, installs them on this machine
# with apt-get, runs the installed programs and removes the packages again.
# Slow (a release build of its own); not part of the default test run. Needs root or sudo.
#   KIVO_PACKAGE_BUILD_DIR  build folder (default build/package); an existing one is reused
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=$PWD
BUILD=${KIVO_PACKAGE_BUILD_DIR:-build/package}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
APT=($SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q)

bash scripts/deps.sh
# Tools this test alone needs.
need=()
for p in lintian dpkg-dev fakeroot file; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    "${APT[@]}" install --no-install-recommends "${need[@]}"
fi

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    # Debian's hardening flags, as a Debian build would set them.
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS"
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF
fi
cmake --build "$BUILD" -j"$(nproc)"

OUT=$(mktemp -d)
WORK=$(mktemp -d)
installed=()
cleanup() {
    if [ ${#installed[@]} -gt 0 ]; then
        "${APT[@]}" purge "${installed[@]}" >/dev/null || true
    fi
    rm -rf "$OUT" "$WORK"
}
trap cleanup EXIT

(cd "$BUILD" && cpack -G DEB -B "$OUT" >/dev/null)
mapfile -t debs < <(find "$OUT" -maxdepth 1 -name '*.deb' | sort)
echo "packages:"
for d in "${debs[@]}"; do
    echo "  $(basename "$d"): $(dpkg-deb -f "$d" Depends)"
done
[ -f "$OUT"/kivo_*.deb ] || { echo "no kivo package was built" >&2; exit 1; }

# Errors fail the test; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "${debs[@]}"

# The server package must not pull in the widgets.
for d in "${debs[@]}"; do
    if [ "$(dpkg-deb -f "$d" Package)" = kivo-syncd ] && dpkg-deb -f "$d" Depends | grep -q libqt5widgets; then
        echo "kivo-syncd depends on Qt widgets" >&2
        exit 1
    fi
done

for d in "${debs[@]}"; do
    installed+=("$(dpkg-deb -f "$d" Package)")
done
"${APT[@]}" install "${debs[@]}"

# The installed programs, with a home of their own and no display.
export HOME=$WORK XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
unset DISPLAY WAYLAND_DISPLAY
/usr/bin/kivo-cli --help >/dev/null
/usr/bin/kivo-cli --version
/usr/bin/kivo --version
if [ -x /usr/bin/kivo-syncd ]; then
    /usr/bin/kivo-syncd --version
fi
desktop-file-validate /usr/share/applications/invalid.kivo.Desktop.desktop
appstreamcli validate --no-net /usr/share/metainfo/invalid.kivo.Desktop.metainfo.xml >/dev/null
echo "package test passed"
