#!/usr/bin/env bash
# Starts the Windows program under wine in Xvfb, with openbox as window manager, and waits for its
# main window titled "MDIForm1 - [Welcome]"; opens Learn 1, shows the first flag by keyboard, and saves a
# screenshot of each step (welcome.png, learn1.png) in <screenshot-folder>, by default the folder
# above the program's; then closes the window and expects the program to end with status 0.
# With --language fr the program is started with "--language fr", its main window must be titled
# "MDIForm1 - [Bienvenue]", and the screenshots are welcome-fr.png and learn1-fr.png.
#   wine_window.sh [--language fr] <folder>/vexlore.exe [<screenshot-folder>]
# The wine prefix is WINEPREFIX, or wine/ in the folder above the program's folder.
set -euo pipefail
arguments=()
welcome='MDIForm1 - [Welcome]'
suffix=
if [[ "${1:-}" == --language && "${2:-}" == fr ]]; then
    arguments=(--language fr)
    welcome='MDIForm1 - [Bienvenue]'
    suffix=-fr
    shift 2
fi
program=$(realpath "$1")
above=$(dirname "$(dirname "$program")")
shots=$(realpath "${2:-$above}")

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../x_session.sh
source "$here/../x_session.sh"

need_tools xvfb-run xauth xdotool openbox import Xlib
in_xvfb "${arguments[@]}" "$@"

export WINEPREFIX=${WINEPREFIX:-$above/wine} WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d"
# The program chooses its own platform: a Qt setting meant for the tests must not reach it.
unset WINEQT_QPA_PLATFORM
"$here/wine_prefix.sh" start
trap '"$here/wine_prefix.sh" stop' EXIT

start_window_manager
trap 'kill "$window_manager" 2>/dev/null || true; "$here/wine_prefix.sh" stop' EXIT

wine "$program" "${arguments[@]}" &
pid=$!
# Under wine the first window takes a while: wine's own desktop starts with it.
window=$(find_window 90 "^${welcome//[][]/\\&}\$") || true
if [[ -z "$window" ]]; then
    echo "FAIL: no mapped window titled '$welcome' within 90 s"
    import -window root "$shots/failed$suffix.png" || true
    exit 1
fi
echo "mapped: window $window, '$(xdotool getwindowname "$window")'"
sleep 2
import -window root "$shots/welcome$suffix.png"

# Learn 1 from the menu bar, then Start and Next, by keyboard: Alt opens the menu bar on Windows.
xdotool key --window "$window" alt Right Return
learn1=$(find_window 30 '^MDIForm1 - \[Form2\]$') || true
if [[ -z "$learn1" ]]; then
    echo "FAIL: Learn 1 did not open (title '$(xdotool getwindowname "$window")')"
    import -window root "$shots/failed$suffix.png" || true
    exit 1
fi
echo "Learn 1: '$(xdotool getwindowname "$window")'"
sleep 1
# Start has the focus: it answers with a message box, which Enter closes; then Next.
xdotool key space
message=$(find_window 30 '^Vexlore$') || true
[[ -n "$message" ]] || { echo "FAIL: Start showed no message"; import -window root "$shots/failed$suffix.png" || true; exit 1; }
sleep 1
xdotool key Return
sleep 1
xdotool key Tab space
sleep 2
import -window root "$shots/learn1$suffix.png"

source "$here/../close_and_wait.sh"
close_and_wait "$pid" "$window" 30
