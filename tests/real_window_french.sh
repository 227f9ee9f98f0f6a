#!/usr/bin/env bash
# Runs the French window tests in real X windows under Xvfb and openbox, with the desktop's
# language given only by LANG=fr_CA.UTF-8, as a French desktop gives it: the program must find
# French there, and a Learn 1 run must show the French names in their order with their flags. The
# window manager maximises the main window to the screen, the room its windows are laid out for.
set -euo pipefail
test_program=$1
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

need_tools xvfb-run xauth openbox Xlib
in_xvfb "$@"

unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=fr_CA.UTF-8 QT_QPA_PLATFORM=xcb
start_window_manager
trap 'kill "$window_manager" 2>/dev/null || true' EXIT
"$test_program" learn1ShowsTheNamesOfTheLanguage texts qtOwnTexts
