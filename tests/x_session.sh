# shellcheck shell=bash
# Sourced by the checks that run in a real X display under Xvfb.

# need_tools TOOL...: ends the check as skipped (status 77) when a tool is not installed; the
# name "Xlib" stands for python3's Xlib module.
need_tools() {
    local tool
    for tool in "$@"; do
        if [[ $tool == Xlib ]]; then
            /usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "SKIPPED: python3-xlib is not installed"; exit 77; }
        else
            command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
        fi
    done
}

# in_xvfb ARG...: starts the calling script again with ARGs in a new 1024 x 768 Xvfb display,
# unless it already runs in one of its own.
in_xvfb() {
    if [[ -z "${VEXLORE_IN_XVFB:-}" ]]; then
        VEXLORE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    fi
}

# start_window_manager: starts openbox and returns once it has announced itself on the root
# window (or after 10 s); window_manager holds its process id.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # read by the script that sources this file
    window_manager=$!
    for _ in $(seq 100); do
        /usr/bin/python3 -c '
import sys
from Xlib import display
connection = display.Display()
sys.exit(0 if connection.screen().root.get_full_property(connection.intern_atom("_NET_SUPPORTING_WM_CHECK"), 0) else 1)
' && return 0
        sleep 0.1
    done
}

# find_window SECONDS PATTERN: prints the first mapped window whose title matches PATTERN, waiting
# up to SECONDS for one; prints nothing and returns non-zero when none came. xdotool's own waiting
# search (--sync) ends with an X error when a window it is looking at is destroyed meanwhile, as
# wine's windows are while it starts, so each search here is tried again until the time is up.
find_window() {
    local deadline=$((SECONDS + $1)) pattern=$2 found
    while ((SECONDS <= deadline)); do
        found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        if [[ -n $found ]]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
