#!/usr/bin/env bash
# Installs, on Debian or Ubuntu, the packages that building Vexlore needs; with --test also those
# its tests need, with --bench those its benchmarks need, with --fuzz only those its fuzz
# target needs (clang and libFuzzer, no Qt), with --package those that making and checking
# the Debian package needs, and with --windows those the Windows build needs (MinGW-w64, the
# host's Qt tools and Qt's French texts, zip, msitools and wixl for the installer) and its runs
# under wine (wine, Xvfb, openbox), with --web those the browser build needs (emscripten, the
# host's Qt tools, the faces the page carries, zip) and its check in a browser (Chromium and a
# DevTools client, Pillow to compare its pictures and Tesseract to read its texts), and with
# --fresh those scripts/fresh_check.sh needs on the host.
# Installs only what is missing, so a second run costs a fraction of a second.
set -euo pipefail

# qt6-tools-dev: the build's Qt Linguist support (qt_add_translations); qt6-l10n-tools: lupdate and
# lrelease; qt6-translations-l10n: Qt's own texts in French, read at run time; the fonts: the faces
# the windows are laid out for, which the Debian package depends on too (with Liberation alone,
# "Sans Serif" is whatever sans-serif face another package brings, and texts may not fit).
packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-liberation2
          fonts-dejavu-core)
case "${1:-}" in
    --test) packages+=(xvfb xauth xdotool openbox python3 python3-xlib dbus-daemon dbus-bin
                       appstream desktop-file-utils man-db file git) ;;
    --bench) packages+=(libbenchmark-dev libx11-dev xvfb xauth python3) ;;
    --fuzz) packages=(cmake ninja-build clang-14 libclang-rt-14-dev) ;;
    --package) packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db debootstrap
                          xvfb xauth xdotool openbox imagemagick python3 python3-xlib) ;;
    --windows) packages=(cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
                         qt6-translations-l10n mingw-w64 g++-mingw-w64-x86-64-posix
                         binutils-mingw-w64-x86-64 zip msitools wixl wine wine64 xvfb xauth xdotool openbox imagemagick
                         python3 python3-xlib) ;;
    --web) packages=(cmake ninja-build emscripten nodejs qt6-base-dev qt6-base-dev-tools qt6-tools-dev
                     qt6-l10n-tools qt6-translations-l10n fonts-liberation2 python3 zip
                     chromium python3-websocket python3-pil tesseract-ocr tesseract-ocr-eng
                     tesseract-ocr-fra) ;;
    --fresh) packages=(debootstrap git xvfb xdotool) ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
