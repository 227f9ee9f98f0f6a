# Drives the program started as $pid by the keyboard, in the X session of x_session.sh: keys that
# wait until the program has handled them, and message boxes found and closed by Enter. Sourced
# by the real-window checks once the program runs; `notice_hidden_windows` is called when its
# first window is up.

fail() {
    echo "FAIL: $*"
    exit 1
}

# Waits until the program has used no processor time for half a second: it has handled every
# key sent so far. Processor time, not the clock, since the machine may be busy.
settle() {
    local last=-1 same=0 now
    for _ in $(seq 300); do
        now=$(awk '{print $14 + $15}' "/proc/$pid/stat")
        if [[ $now == "$last" ]]; then
            same=$((same + 1))
            [[ $same -ge 5 ]] && return 0
        else
            same=0
        fi
        last=$now
        sleep 0.1
    done
    fail "the program did not come to rest"
}

key() {
    xdotool key --clearmodifiers "$@"
    settle
}

# Whether a message box (captioned with the application title) is open. Qt names a hidden window
# of its own after the application too: the windows so named at start are not boxes.
hidden_windows=""
notice_hidden_windows() { hidden_windows=$(xdotool search --name '^Vexlore$' 2>/dev/null || true); }
boxes() { xdotool search --name '^Vexlore$' 2>/dev/null | grep -vxF -e "${hidden_windows:-none}" || true; }
box_open() { [[ -n $(boxes) ]]; }

# Presses Enter on the open message box, once the window manager has shown it and given it the
# keyboard, and waits until it has gone.
close_box() {
    local box=""
    for _ in $(seq 100); do
        box=$(boxes | head -n 1)
        [[ -n $box && $(xdotool getactivewindow 2>/dev/null) == "$box" ]] && break
        sleep 0.1
    done
    [[ -n $box ]] || fail "the message box was not shown"
    key Return
    box_open && fail "the message box did not close on Enter"
    return 0
}

wait_for_title() {
    find_window 20 "^$1\$" >/dev/null || fail "no window titled '$1'"
}

# Exit on the open window's menu closes it; the main menu's Exit, its sixth command, ends the
# program. Sets `status` to the program's exit status.
exit_by_menu() {
    key alt Return
    wait_for_title 'MDIForm1 - \[Welcome\]'
    xdotool key --clearmodifiers alt Right Right Right Right Right Return
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end on Exit"
    wait "$pid" && status=0 || status=$?
}
