#!/usr/bin/env bash
# Remakes the screenshots in docs/screenshots/ from the real program: a demo vault of
# made-up cards in temporary HOME and XDG folders, kivo under Xvfb, xdotool for the
# keys and clicks, ImageMagick for the captures (small PNGs with reduced colours).
#   KIVO_SCREENSHOT_BUILD_DIR  build folder holding app/kivo and cli/kivo-cli
#                              (default build/release, built here when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=$PWD
OUT=$SRC/docs/screenshots
BUILD=${KIVO_SCREENSHOT_BUILD_DIR:-build/release}

bash scripts/deps.sh
if [ ! -x "$BUILD/app/kivo" ] || [ ! -x "$BUILD/cli/kivo-cli" ]; then
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF >/dev/null
    cmake --build "$BUILD" -j"$(nproc)" --target kivo kivo-cli
fi
KIVO=$(realpath "$BUILD/app/kivo")
CLI=$(realpath "$BUILD/cli/kivo-cli")

WORK=$(mktemp -d)
XVFB_PID=""
KIVO_PID=""
cleanup() {
    [ -n "$KIVO_PID" ] && kill "$KIVO_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# Nothing of the real user's: home, data, config, cache and runtime folders are ours.
export HOME=$WORK/home XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config XDG_CACHE_HOME=$WORK/cache
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No desktop bus: nothing may lock the window while we take pictures.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$WORK/no-bus
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The demo vault: made-up names, numbers and passwords only.
PW='Demo-Vault-Pass-2026!'
cli() { printf '%s\n' "$PW" | "$CLI" "$@" >/dev/null; }
printf '%s\n' "$PW" | "$CLI" init >/dev/null
cli add WEB "Photo sharing" --field "URL=https://photos.example.org" --field "UserName=ada.demo" \
    --field "Password=horse-battery-staple-42" --tags "personal"
cli add WEB "Code hosting" --field "URL=https://code.example.com" --field "UserName=ada-builds" \
    --field "Password=Nq7#vL2!pX9s" --tags "work"
cli add MAIL "Home mail" --field "UserName=ada@example.net" --field "Password=Lantern-Maple-88" \
    --field "Email=ada@example.net" --tags "personal"
cli add CC "Travel card" --field "Card Number=4000123412341234" --field "Owner Name=ADA DEMO" \
    --field "PIN=4821" --field "CVV=123" --tags "finance"
cli add BANK "Savings account" --tags "finance" || true
cli add NOTE "Wi-Fi at the cabin" --field "Note=Network: cabin-guest / Password: pine-cone-2026" --tags "home"
cli add DEVICE "Laptop" --field "Model=Demo Book 14" --field "Serial Number=SN-0042-DEMO" --tags "home"

# A screen of our own.
for n in $(seq 90 120); do
    [ -e "/tmp/.X$n-lock" ] || { DISPLAY_NUM=$n; break; }
done
export DISPLAY=:$DISPLAY_NUM
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$OUT"
# shot NAME WINDOW [AREA]: the window's picture (or, for "root", the screen cut to the
# area of window AREA, so boxes over it show), quantised to a small palette.
shot() {
    local crop=()
    sleep 1
    if [ -n "${3:-}" ]; then
        eval "$(xdotool getwindowgeometry --shell "$3")"
        crop=(-crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage)
    fi
    # A window that was just mapped may be replaced once more; try again then.
    for _ in 1 2 3; do
        import -silent -window "$2" "${crop[@]}" "$WORK/$1.png" 2>/dev/null && break
        sleep 1
    done
    convert "$WORK/$1.png" -strip -colors 128 -define png:compression-level=9 "PNG8:$OUT/$1.png"
    echo "$OUT/$1.png: $(identify -format '%wx%h' "$OUT/$1.png"), $(stat -c %s "$OUT/$1.png") bytes"
}
# wait_window TITLE: the id of the visible window whose title matches, once it has settled.
wait_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        if [ -n "$id" ] && xdotool getwindowgeometry "$id" >/dev/null 2>&1; then
            sleep 0.5
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    echo "no window \"$1\" appeared" >&2
    exit 1
}
# click WINDOW X Y: a left click at window coordinates.
click() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.3
    xdotool click 1
}

"$KIVO" >"$WORK/kivo.log" 2>&1 &
KIVO_PID=$!

LOGIN=$(wait_window "KIVO login")
shot login "$LOGIN"
xdotool type --delay 30 "$PW"
xdotool key Return

MAIN=$(wait_window "KIVO v")
sleep 2
# Window coordinates below are those of the 1120x720 window: the list, then the toolbar
# buttons in their fixed order (import, export, SQ code, sync, encrypt, decrypt, settings).
shot main "$MAIN"

# A card form: the travel card, opened for editing.
click "$MAIN" 337 200
xdotool key ctrl+e
shot card "$MAIN"
# Leaving an edit asks whether to save it; nothing was changed, so no.
xdotool key Escape
wait_window "Unsaved changes" >/dev/null
xdotool key alt+n
sleep 0.5

# The OTP page: a made-up counter-based key read as text through the SQ code button.
click "$MAIN" 112 46
SQ=$(wait_window "Enter SQCode")
xdotool type --delay 10 'otpauth://hotp/Demo%20Bank:ada?secret=JBSWY3DPEHPK3PXP&issuer=Demo%20Bank&counter=7'
xdotool key Tab Return
# The page is a box over the main window: the picture holds both.
wait_window "Demo ?Bank" >/dev/null
shot otp root "$MAIN"
xdotool key Return
sleep 1

# The settings dialog, where the program has one.
click "$MAIN" 284 46
sleep 2
if xdotool search --onlyvisible --name "Settings|Preferences" >/dev/null 2>&1; then
    shot settings root "$MAIN"
else
    echo "no settings dialog to take (the program has none yet)" >&2
fi
xdotool key Escape

# Each picture stays small enough for the repository.
for f in "$OUT"/*.png; do
    if [ "$(stat -c %s "$f")" -gt 204800 ]; then
        echo "$f is over 200 KB" >&2
        exit 1
    fi
done
