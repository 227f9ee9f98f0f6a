#!/usr/bin/env bash
# Runs the French window tests in real X windows under Xvfb, with the desktop's language given
# only by LANG=fr_CA.UTF-8, as a French desktop gives it: the program must find French there, and
# a Learn 1 run must show the French names in their order with their flags.
set -euo pipefail
test_program=$1
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

need_tools xvfb-run xauth

unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=fr_CA.UTF-8 QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24" "$test_program" \
    learn1ShowsTheNamesOfTheLanguage texts qtOwnTexts
