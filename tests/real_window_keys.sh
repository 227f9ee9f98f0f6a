#!/usr/bin/env bash
# Plays a page of Learn 2 in the built program, in a real X window under Xvfb with a window
# manager, with the keyboard alone: Alt and the arrows to the menu, Tab and Shift+Tab, Space and
# Enter. The name of each flag is found as a user without the answer would find it: pick the
# flag, then try the names one by one, an arrow key and Space each, until "Corect" shows. Expects
# the four pairs matched, then Next by Enter twice, then the end message, and a clean exit.
set -euo pipefail
program=$1
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=key_driver.sh
source "$(dirname "$0")/key_driver.sh"

need_tools xvfb-run xauth xdotool openbox Xlib
in_xvfb "$@"

start_window_manager
trap 'kill "$window_manager" 2>/dev/null || true' EXIT
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" "$window_manager" 2>/dev/null || true' EXIT

wait_for_title 'MDIForm1.*'
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^MDIForm1' | head -n 1)"
settle
notice_hidden_windows

# Alt reaches the menu bar; "Learn 2" is its third command.
key alt
key Right Right Return
wait_for_title 'MDIForm1 - \[Form1\]'

# The window opens with the focus on "Next"; Tab goes to "Start".
key Tab Return
box_open || fail "Start did not say 'Click on NEXT to Continue'"
close_box
# The box named Next, and the focus is back there.
key Return
box_open && fail "Next showed a message instead of a page"

# From "Next": "Start", "Random", then the first flag button.
key Tab Tab Tab
matched=0
for pair in 1 2 3 4; do
    # Pick the flag that has the focus, go to the first name, and try the names downwards: an
    # arrow moves to the next name, Space tries it.
    key space Tab space
    tries=1
    while ! box_open && [[ $tries -lt 4 ]]; do
        key Down space
        tries=$((tries + 1))
    done
    box_open || fail "no name matched flag $pair"
    close_box
    matched=$((matched + 1))
    echo "pair $pair matched after $tries names"
done

# After the last pair the focus is on "Next": two more pages, then the end of the run.
key Return
key Return
box_open && fail "a page was refused before the end of the run"
key Return
box_open || fail "no 'Press Start to Continue' after three pages"
close_box

# Exit closes Learn 2; the main menu's Exit ends the program.
exit_by_menu
echo "$matched pairs matched by keys; exit status $status"
[[ $matched -eq 4 && $status -eq 0 ]]
