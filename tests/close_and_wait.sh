# Sourced by the real-window checks.
# close_and_wait PID WINDOW [SECONDS]: asks the X window WINDOW to close, as a window manager's
# close button does, and waits for the program PID to end. Prints how long the end took, or what
# went wrong, and returns non-zero when the program does not end within SECONDS (10 by default; it
# is then killed) or ends with a status other than 0.
close_and_wait() {
    local pid=$1 window=$2 seconds=${3:-10} status started
    started=$(date +%s%N)
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$window"
    while (( $(date +%s%N) - started < seconds * 1000000000 )); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the program did not end within $seconds s of closing its window"
        kill "$pid"
        return 1
    fi
    wait "$pid" && status=0 || status=$?
    echo "exit status $status, $(( ($(date +%s%N) - started) / 1000000 )) ms after the close"
    [[ $status -eq 0 ]]
}
