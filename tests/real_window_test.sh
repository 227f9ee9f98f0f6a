#!/usr/bin/env bash
# Starts the built program in a real X window under Xvfb, waits until its main window is mapped
# with the title "MDIForm1 - [Welcome]", closes it as a window manager would, and expects a clean
# exit (status 0).
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=close_and_wait.sh
source "$here/close_and_wait.sh"

for tool in xvfb-run xauth xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "SKIPPED: python3-xlib is not installed"; exit 77; }

if [[ -z "${VEXLORE_IN_XVFB:-}" ]]; then
    VEXLORE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^MDIForm1 - \[Welcome\]$' | head -n 1) || true
if [[ -z "$window" ]]; then
    echo "FAIL: no mapped window titled 'MDIForm1 - [Welcome]' within 20 s"
    kill "$pid" 2>/dev/null || true
    exit 1
fi
echo "mapped: window $window, '$(xdotool getwindowname "$window")'"

close_and_wait "$pid" "$window"
