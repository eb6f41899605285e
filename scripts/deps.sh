#!/usr/bin/env bash
# Installs the Debian packages KIVO needs to build, run and test, if any is missing.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config clang-format
    qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev-tools qttranslations5-l10n
    libssl-dev libcrypt-dev libzxing-dev libbenchmark-dev zlib1g-dev
    libcpp-httplib-dev libbrotli-dev libsqlite3-dev libpq-dev postgresql
    openssl oathtool qrencode
    xvfb xauth xdotool imagemagick fonts-dejavu-core
    dbus-daemon desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
