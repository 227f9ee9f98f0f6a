#!/usr/bin/env bash
# Starts the built program (the command given, with its arguments) in a real X window under Xvfb,
# waits until its main window is mapped with the title "MDIForm1 - [Welcome]", or the title given
# with --title, closes it as a window manager would, and expects a clean exit (status 0). With
# --screenshot, under openbox, it saves the screen to FILE once the window is up.
#   real_window_test.sh [--title TITLE] [--screenshot FILE] COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=close_and_wait.sh
source "$here/close_and_wait.sh"
# shellcheck source=x_session.sh
source "$here/x_session.sh"

need_tools xvfb-run xauth xdotool Xlib
in_xvfb "$@"

title='MDIForm1 - [Welcome]'
shot=
while [[ $# -gt 0 ]]; do
    case "$1" in
        --title) title=$2; shift 2 ;;
        --screenshot) shot=$2; shift 2 ;;
        *) break ;;
    esac
done
if [[ -n $shot ]]; then
    need_tools openbox import
    start_window_manager
    trap 'kill "$window_manager" 2>/dev/null || true' EXIT
fi
"$@" &
pid=$!
# The title as a regular expression matching it whole.
pattern="^$(sed 's/[][\\.*^$()+?{}|]/\\&/g' <<<"$title")\$"
window=$(find_window 20 "$pattern") || true
if [[ -z "$window" ]]; then
    echo "FAIL: no mapped window titled '$title' within 20 s"
    kill "$pid" 2>/dev/null || true
    exit 1
fi
echo "mapped: window $window, '$(xdotool getwindowname "$window")'"
if [[ -n $shot ]]; then
    # The window manager maximises the window and the welcome page draws itself.
    sleep 2
    import -window root "$shot"
    echo "screenshot: $shot"
fi

close_and_wait "$pid" "$window"
