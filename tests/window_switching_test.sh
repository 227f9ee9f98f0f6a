#!/usr/bin/env bash
# Drives the built program in a real X window, under Xvfb with the openbox window manager, through
# the moves between its windows that only a real window manager and a real keyboard can break: the
# window buttons at the right end of the menu bar, a click that activates a window, About and its
# OK, and Ctrl+Tab and Ctrl+F4 as openbox passes them on. (Every other way of moving between the
# windows, with the menu and buttons each step leaves, is the table of test_main_window, which
# runs offscreen.) After each step it waits for the main window's expected title, then for the
# program to fall quiet, and expects the same title half a second later and less than 10% of a
# core used by the program in that half second (its CPU time, not the wall clock: a program that
# spins shows some 50 clock ticks there, an idle one none). Each sequence ends by closing the main
# window as a window manager would, and expects a clean exit.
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

# name|step=title;step=title;...
sequences=(
    "Ctrl+Tab to the welcome window and back, Ctrl+F4, then the close button|menu:1=$learn1;key:ctrl+Tab=$welcome;key:ctrl+Tab=$learn1;key:ctrl+F4=$welcome;menu:2=$learn2;corner:close=$welcome"
    "the welcome window in front has no buttons; minimise, then the welcome window in front|menu:3=$selftest;key:ctrl+Tab=$welcome;corner:close=$welcome;key:ctrl+Tab=$selftest;corner:minimise=$plain;key:ctrl+Tab=$plain"
    "restore, About over the restored exercise, OK|menu:1=$learn1;corner:restore=$plain;key:ctrl+Tab=$plain;menu:4=$plain;key:Return=$welcome"
    "About over a maximised exercise, click the exercise, close it, then OK|menu:3=$selftest;key:ctrl+Tab=$welcome;menu:4=$plain;click:700,117=$plain;menu:0=$plain;key:Return=$welcome"
)

ticks_per_second=$(getconf CLK_TCK)
# The idle window, in milliseconds.
idle_ms=500
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# CPU time the program has used, in clock ticks (user + system).
cpu_ticks() {
    local stat
    read -r stat <"/proc/$1/stat"
    # The fields after the program's name, from the third on: user time is the 14th.
    read -r -a stat <<<"${stat##*) }"
    echo $((stat[11] + stat[12]))
}

# Waits up to 2 s for the program $1 to use no CPU time over a tenth of a second, as it does once
# it has done what a step asked; a program that spins never does.
wait_until_quiet() {
    local before after
    for _ in $(seq 20); do
        before=$(cpu_ticks "$1")
        sleep 0.1
        after=$(cpu_ticks "$1")
        ((after == before)) && return 0
    done
    return 1
}

# Waits up to 10 s for the window's title to become $2.
wait_for_title() {
    for _ in $(seq 100); do
        [[ "$(xdotool getwindowname "$1")" == "$2" ]] && return 0
        sleep 0.1
    done
    return 1
}

# The client area's place on the screen and its width (xdotool counts the window manager's frame
# twice): "X Y WIDTH".
client_area() {
    /usr/bin/python3 -c 'import sys
from Xlib import display
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
origin = d.screen().root.translate_coords(window, 0, 0)
print(origin.x, origin.y, window.get_geometry().width)' "$1"
}

# do_step ACTION: does ACTION in the main window, whose client area is at X, Y and WIDTH wide.
do_step() {
    local action=$1 offset
    case $action in
        menu:*)
            # Alt puts the keyboard on the menu bar's first item.
            xdotool key alt
            sleep 0.3
            local keys=()
            for _ in $(seq "${action#menu:}"); do keys+=(Right); done
            xdotool key "${keys[@]}" Return
            ;;
        key:*) xdotool key "${action#key:}" ;;
        corner:*)
            case ${action#corner:} in
                minimise) offset=51 ;;
                restore) offset=31 ;;
                close) offset=11 ;;
                *) echo "unknown step $action"; exit 2 ;;
            esac
            xdotool mousemove $((X + WIDTH - offset)) $((Y + 9)) click 1
            ;;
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
    window=$(find_window 60 '^MDIForm1 - \[Welcome\]$') || true
    if [[ -z "$window" ]]; then
        fail "no mapped window titled '$welcome' within 60 s"
        kill "$pid" 2>/dev/null || true
        continue
    fi
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    # The window manager keeps the main window maximised: its client area stays where it is.
    read -r X Y WIDTH < <(client_area "$window")

    IFS=';' read -r -a steps <<<"${sequence#*|}"
    for step in "${steps[@]}"; do
        action=${step%%=*}
        expected=${step#*=}
        do_step "$action"
        if ! wait_for_title "$window" "$expected"; then
            fail "$name: after $action the title is '$(xdotool getwindowname "$window")', not '$expected'"
            break
        fi
        wait_until_quiet "$pid" || true
        before=$(cpu_ticks "$pid")
        sleep "$(printf '%d.%03d' $((idle_ms / 1000)) $((idle_ms % 1000)))"
        after=$(cpu_ticks "$pid")
        title=$(xdotool getwindowname "$window")
        used=$((after - before))
        echo "  $action: '$title', $used ticks of CPU in $idle_ms ms"
        [[ "$title" == "$expected" ]] || fail "$name: after $action the title changed to '$title' while idle"
        # Under 10% of one core over the idle window.
        ((used * 10 * 1000 < idle_ms * ticks_per_second)) || fail "$name: after $action the idle program used $used ticks in $idle_ms ms"
    done

    close_and_wait "$pid" "$window" || fail "$name: closing the main window"
done

[[ $failures -eq 0 ]] && echo "all sequences passed"
[[ $failures -eq 0 ]]
