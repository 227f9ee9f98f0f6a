#!/usr/bin/env bash
# Drives the built program in a real X window, under Xvfb with the openbox window manager, through
# sequences of moving between its windows: menu commands (by keyboard), Ctrl+Tab and
# Ctrl+Shift+Tab, the window buttons in the menu bar, clicks on a window, and About's OK. After
# each step it expects the main window's title, the same title two seconds later, and less than
# 10% of a core used by the program in those two seconds (its CPU time, not the wall clock). Each
# sequence ends by closing the main window as a window manager would, and expects a clean exit.
#
# Steps: "menu:N" chooses the Nth item of the menu bar (0 is the first: "Help" among the six
# commands, "Exit" in a window's own menu); "key:KEYS" presses keys; "corner:minimise",
# "corner:restore" and "corner:close" click the window buttons at the right end of the menu bar;
# "click:X,Y" clicks a point of the screen. Each step is followed by "=" and the expected title.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=close_and_wait.sh
source "$here/close_and_wait.sh"
# shellcheck source=x_session.sh
source "$here/x_session.sh"

need_tools xvfb-run xauth xdotool openbox Xlib
in_xvfb "$@"

welcome="MDIForm1 - [Welcome]"
plain="MDIForm1"
learn1="MDIForm1 - [Form2]"
learn2="MDIForm1 - [Form1]"
selftest="MDIForm1 - [Form3]"
help="MDIForm1 - [Help 1 -- General Information]"

# name|step=title;step=title;...
sequences=(
    "Ctrl+Tab from Learn 1 to the welcome window and back, then its Exit|menu:1=$learn1;key:ctrl+Tab=$welcome;key:ctrl+Tab=$learn1;menu:0=$welcome"
    "Ctrl+Shift+Tab and the close button, three windows|menu:2=$learn2;key:ctrl+shift+Tab=$welcome;menu:3=$selftest;key:ctrl+shift+Tab=$welcome;key:ctrl+shift+Tab=$selftest;corner:close=$welcome;key:ctrl+Tab=$learn2;corner:close=$welcome"
    "welcome window in front of a maximised Self Test has no buttons; minimise, then Exit|menu:3=$selftest;key:ctrl+Tab=$welcome;corner:close=$welcome;key:ctrl+Tab=$selftest;corner:minimise=$plain;key:ctrl+Tab=$plain;key:ctrl+Tab=$plain;menu:0=$plain"
    "restore button, About over the restored exercise, OK|menu:1=$learn1;corner:restore=$plain;key:ctrl+Tab=$plain;menu:4=$plain;key:ctrl+Tab=$plain;key:ctrl+Tab=$plain;key:Return=$welcome;key:ctrl+Tab=$learn1;menu:0=$welcome"
    "About over a maximised exercise, click the exercise, close it, then About|menu:3=$selftest;key:ctrl+Tab=$welcome;menu:4=$plain;click:700,117=$plain;menu:0=$plain;key:Return=$welcome"
    "help window: restore, Ctrl+Tab, Self Test over it, close in another order|menu:0=$help;corner:restore=$plain;key:ctrl+Tab=$plain;menu:3=$selftest;key:ctrl+Tab=$welcome;key:ctrl+Tab=$selftest;menu:0=$welcome;key:ctrl+Tab=$help;menu:0=$welcome"
)

ticks_per_second=$(getconf CLK_TCK)
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# CPU time the program has used, in clock ticks (user + system).
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Waits up to 10 s for the window's title to become $2.
wait_for_title() {
    for _ in $(seq 100); do
        [[ "$(xdotool getwindowname "$1")" == "$2" ]] && return 0
        sleep 0.1
    done
    return 1
}

do_step() {
    local window=$1 action=$2
    # The client area's place on the screen (xdotool counts the window manager's frame twice).
    read -r X Y WIDTH < <(/usr/bin/python3 -c 'import sys
from Xlib import display
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
origin = d.screen().root.translate_coords(window, 0, 0)
print(origin.x, origin.y, window.get_geometry().width)' "$window")
    local menu_y=$((Y + 9))
    case $action in
        menu:*)
            # Alt puts the keyboard on the menu bar's first item.
            xdotool key alt
            sleep 0.3
            for _ in $(seq "${action#menu:}"); do xdotool key Right; done
            xdotool key Return
            ;;
        key:*) xdotool key "${action#key:}" ;;
        corner:minimise) xdotool mousemove $((X + WIDTH - 51)) $menu_y click 1 ;;
        corner:restore) xdotool mousemove $((X + WIDTH - 31)) $menu_y click 1 ;;
        corner:close) xdotool mousemove $((X + WIDTH - 11)) $menu_y click 1 ;;
        click:*) local point=${action#click:}; xdotool mousemove "${point%,*}" "${point#*,}" click 1 ;;
        *) echo "unknown step $action"; exit 2 ;;
    esac
}

start_window_manager
trap 'kill "$window_manager" 2>/dev/null || true' EXIT

for sequence in "${sequences[@]}"; do
    name=${sequence%%|*}
    echo "== $name"
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^MDIForm1 - \[Welcome\]$' | head -n 1) || true
    if [[ -z "$window" ]]; then
        fail "no mapped window titled '$welcome' within 60 s"
        kill "$pid" 2>/dev/null || true
        continue
    fi
    xdotool windowactivate --sync "$window" 2>/dev/null || true

    IFS=';' read -r -a steps <<<"${sequence#*|}"
    for step in "${steps[@]}"; do
        action=${step%%=*}
        expected=${step#*=}
        do_step "$window" "$action"
        if ! wait_for_title "$window" "$expected"; then
            fail "$name: after $action the title is '$(xdotool getwindowname "$window")', not '$expected'"
            break
        fi
        sleep 0.3
        before=$(cpu_ticks "$pid")
        sleep 2
        after=$(cpu_ticks "$pid")
        title=$(xdotool getwindowname "$window")
        used=$((after - before))
        echo "  $action: '$title', $used ticks of CPU in 2 s"
        [[ "$title" == "$expected" ]] || fail "$name: after $action the title changed to '$title' while idle"
        # Under 10% of one core over the two seconds.
        ((used * 10 < 2 * ticks_per_second)) || fail "$name: after $action the idle program used $used ticks in 2 s"
    done

    close_and_wait "$pid" "$window" || fail "$name: closing the main window"
done

[[ $failures -eq 0 ]] && echo "all sequences passed"
[[ $failures -eq 0 ]]
