#!/usr/bin/env bash
# Runs the scale test of real windows on the screens of a classroom projector (1920 x 1080, where
# Learn 1 is drawn at 1.5) and of a netbook (1024 x 600, where it is drawn smaller to fit), each
# in an Xvfb display of its own under openbox, which maximises the main window.
#   real_window_rooms.sh <test program>
set -euo pipefail
test_program=$1
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

need_tools xvfb-run xauth openbox Xlib

if [[ -n "${VEXLORE_IN_XVFB:-}" ]]; then
    export QT_QPA_PLATFORM=xcb
    start_window_manager
    trap 'kill "$window_manager" 2>/dev/null || true' EXIT
    "$test_program" learn1OnARealScreen
    exit
fi

# screen, and the scale the room openbox leaves there gives Learn 1
for room in "1920x1080 1.5" "1024x600 0.85"; do
    read -r screen expected <<<"$room"
    echo "== $screen"
    VEXLORE_IN_XVFB=1 VEXLORE_EXPECTED_SCALE=$expected xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$test_program"
done
