#!/usr/bin/env bash
# Starts the built program (the command given, with its arguments) in a real X window under Xvfb,
# waits until its main window is mapped with the title "MDIForm1 - [Welcome]", closes it as a
# window manager would, and expects a clean exit (status 0).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=close_and_wait.sh
source "$here/close_and_wait.sh"
# shellcheck source=x_session.sh
source "$here/x_session.sh"

need_tools xvfb-run xauth xdotool Xlib
in_xvfb "$@"

"$@" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^MDIForm1 - \[Welcome\]$' | head -n 1) || true
if [[ -z "$window" ]]; then
    echo "FAIL: no mapped window titled 'MDIForm1 - [Welcome]' within 20 s"
    kill "$pid" 2>/dev/null || true
    exit 1
fi
echo "mapped: window $window, '$(xdotool getwindowname "$window")'"

close_and_wait "$pid" "$window"
