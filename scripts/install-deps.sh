#!/usr/bin/env bash
# Installs, on Debian or Ubuntu, the packages that building Vexlore needs; with --test also those
# its tests need, with --bench those its benchmarks need, with --fuzz only those its fuzz
# target needs (clang and libFuzzer, no Qt), with --package those that making and checking
# the Debian package needs, and with --windows those the Windows build needs (MinGW-w64, the
# host's Qt tools and Qt's French texts, zip, msitools and wixl for the installer, faketime to
# give wixl the commit's time) and its runs under wine (wine, Xvfb, openbox), with --web those
# the browser build needs on the host (debootstrap for the Debian 13 root it builds in, which has
# its own list in scripts/web_root.sh; zip; Python's brotli for the compressed copies) and its
# check in a browser (Chromium and a DevTools client, Pillow to compare its pictures and Tesseract
# to read its texts), with --fresh those scripts/fresh_check.sh needs on the host, and
# with --resources those tools/make_resources.sh draws the logo and icon pictures with.
# Installs only what is missing, so a second run costs a fraction of a second. While another
# package manager holds apt's lock it waits, up to 5 minutes (VEXLORE_APT_LOCK_TIMEOUT, in
# seconds), and says what it is waiting for.
set -euo pipefail

# qt6-tools-dev: the build's Qt Linguist support (qt_add_translations); qt6-l10n-tools: lupdate and
# lrelease; qt6-translations-l10n: Qt's own texts in French, read at run time; the fonts: the faces
# the windows are laid out for, which the Debian package depends on too (with Liberation alone,
# "Sans Serif" is whatever sans-serif face another package brings, and texts may not fit).
packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-liberation2
          fonts-dejavu-core)
case "${1:-}" in
    --test) packages+=(xvfb xauth xdotool openbox python3 python3-xlib dbus-daemon dbus-bin
                       appstream desktop-file-utils man-db file git dpkg-dev diffoscope-minimal
                       orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-pyatspi at-spi2-core) ;;
    --bench) packages+=(libbenchmark-dev libx11-dev xvfb xauth python3) ;;
    --fuzz) packages=(cmake ninja-build clang-14 libclang-rt-14-dev) ;;
    --package) packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db debootstrap
                          xvfb xauth xdotool openbox imagemagick python3 python3-xlib) ;;
    --windows) packages=(cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
                         qt6-translations-l10n mingw-w64 g++-mingw-w64-x86-64-posix
                         binutils-mingw-w64-x86-64 zip msitools wixl faketime wine wine64 xvfb xauth xdotool openbox imagemagick
                         python3 python3-xlib) ;;
    --web) packages=(debootstrap cmake python3 python3-brotli zip
                     chromium python3-websocket python3-pil tesseract-ocr tesseract-ocr-eng
                     tesseract-ocr-fra) ;;
    --fresh) packages=(debootstrap git xvfb xdotool) ;;
    --resources) packages=(librsvg2-bin imagemagick) ;;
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

# How long to wait, in all, for another package manager (automatic updates, a software centre,
# another apt) to let go of apt's lock.
lock_timeout=${VEXLORE_APT_LOCK_TIMEOUT:-300}
lock_deadline=$((SECONDS + lock_timeout))
lock_wait="$lock_timeout seconds"
((lock_timeout % 60 == 0)) && lock_wait="$((lock_timeout / 60)) minutes"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt_get ARGUMENT...: runs apt-get, waiting while another process holds apt's lock. apt's own
# DPkg::Lock::Timeout does not cover the package lists' lock that "update" takes, so the wait is
# here: apt is tried again every 5 seconds, and ends this script with a clear message once the
# lock is still held after lock_timeout seconds in all.
apt_get() {
    local waiting=""
    while true; do
        if DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@" 2>"$errors"; then
            cat "$errors" >&2
            return 0
        fi
        if ! grep -q -e 'Could not get lock' -e 'Unable to acquire the dpkg frontend lock' -e 'Unable to lock' "$errors"; then
            cat "$errors" >&2
            return 1
        fi
        local holder
        holder=$(grep -m 1 'Could not get lock' "$errors" | sed 's/^E: //') || holder="apt's lock is held"
        if ((SECONDS >= lock_deadline)); then
            echo "Could not install ${missing[*]}: another package manager still holds apt's lock after" \
                 "$lock_wait ($holder). Let it finish (automatic updates, a software" \
                 "centre), then run this again." >&2
            exit 1
        fi
        if [[ $waiting != "$holder" ]]; then
            echo "Waiting for another package manager to finish, up to $lock_wait in all: $holder"
            waiting=$holder
        fi
        sleep 5
    done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
