# Sourced by the real-window checks.
# close_and_wait PID WINDOW: asks the X window WINDOW to close, as a window manager's close button
# does, and waits for the program PID to end. Prints what went wrong and returns non-zero when the
# program does not end within 10 s (it is then killed) or ends with a status other than 0.
close_and_wait() {
    local pid=$1 window=$2 status
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$window"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the program did not end within 10 s of closing its window"
        kill "$pid"
        return 1
    fi
    wait "$pid" && status=0 || status=$?
    echo "exit status $status"
    [[ $status -eq 0 ]]
}
