#!/usr/bin/env bash
# Starts the built program (the command given) in a real X window under Xvfb, twice:
# - where no session bus runs (no DBUS_SESSION_BUS_ADDRESS, no XDG_RUNTIME_DIR) and HOME is a
#   throw-away folder: after it is closed, nothing started a bus (dbus-launch was not run, no
#   process it left runs on) and nothing was written in HOME;
# - in a session whose bus is named in DBUS_SESSION_BUS_ADDRESS, and in one whose bus is the
#   user's at $XDG_RUNTIME_DIR/bus: it joins that bus, which the screen reader's bridge needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=close_and_wait.sh
source "$here/close_and_wait.sh"
# shellcheck source=x_session.sh
source "$here/x_session.sh"

need_tools xvfb-run xauth xdotool openbox dbus-daemon dbus-send Xlib
in_xvfb "$@"
start_window_manager

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home="$scratch/home"
bin="$scratch/bin"
mkdir "$home" "$bin"
# Where dbus-launch is not installed, the D-Bus library looks for it on PATH: this one only
# records that it was started. Where it is installed, the real one would write ~/.dbus and leave
# a dbus-daemon, which the checks below find.
cat >"$bin/dbus-launch" <<EOF
#!/bin/sh
echo "\$*" >>"$scratch/dbus-launch-started"
exit 1
EOF
chmod +x "$bin/dbus-launch"

# wait_for_window PID: prints the program's main window once it is mapped, or fails.
wait_for_window() {
    local window
    window=$(find_window 20 '^MDIForm1 - \[Welcome\]$') || true
    if [[ -z "$window" ]]; then
        echo "FAIL: no mapped window titled 'MDIForm1 - [Welcome]' within 20 s" >&2
        kill "$1" 2>/dev/null || true
        return 1
    fi
    echo "$window"
}

# No session bus: Learn 1 opened and its first flag shown by keys, then the program closed.
env -u DBUS_SESSION_BUS_ADDRESS -u DBUS_STARTER_ADDRESS -u XDG_RUNTIME_DIR \
    HOME="$home" PATH="$bin:$PATH" "$@" &
pid=$!
window=$(wait_for_window "$pid")
xdotool windowactivate --sync "$window" key --delay 150 alt Right Return
sleep 1
xdotool key --delay 300 Return Return Tab Return
sleep 0.5
close_and_wait "$pid" "$window"

status=0
if [[ -e "$scratch/dbus-launch-started" ]]; then
    echo "FAIL: the program started dbus-launch: $(cat "$scratch/dbus-launch-started")"
    status=1
fi
# Whatever the program started runs on with its throw-away HOME.
for environment in /proc/[0-9]*/environ; do
    if tr '\0' '\n' <"$environment" 2>/dev/null | grep -qxF "HOME=$home"; then
        process=${environment%/environ}
        echo "FAIL: left running: $(tr '\0' ' ' <"$process/cmdline")"
        kill "${process#/proc/}" 2>/dev/null || true
        status=1
    fi
done
written=$(find "$home" -mindepth 1)
if [[ -n "$written" ]]; then
    echo "FAIL: written in HOME:"
    echo "$written"
    status=1
fi
[[ $status -eq 0 ]] && echo "no session bus: none started, nothing left running, nothing written in HOME"

# joins_bus HOW ENV...: starts a bus of its own at $scratch/run/bus, then the program with the
# environment ENV..., and fails unless the program is one of the bus's connections.
joins_bus() {
    local how=$1 address="unix:path=$scratch/run/bus" daemon pid window name owner joined=1
    shift
    mkdir -m 700 "$scratch/run"
    dbus-daemon --session --nofork --address="$address" &
    daemon=$!
    for _ in $(seq 50); do
        [[ -S "$scratch/run/bus" ]] && break
        sleep 0.1
    done
    env "$@" "${program[@]}" &
    pid=$!
    window=$(wait_for_window "$pid") || { kill "$daemon"; return 1; }
    for name in $(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                      org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        owner=$(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" | awk '/uint32/ { print $2 }')
        [[ "$owner" == "$pid" ]] && joined=0
    done
    close_and_wait "$pid" "$window" || joined=1
    kill "$daemon"
    wait "$daemon" 2>/dev/null || true
    rm -rf "$scratch/run"
    if [[ $joined -ne 0 ]]; then
        echo "FAIL: the program did not join the session bus $how"
        return 1
    fi
    echo "the program joined the session bus $how"
}

# A session's bus, named in the environment or at the user's runtime folder, is the program's.
program=("$@")
joins_bus "named in DBUS_SESSION_BUS_ADDRESS" -u XDG_RUNTIME_DIR \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/run/bus" || status=1
joins_bus "at \$XDG_RUNTIME_DIR/bus" -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$scratch/run" || status=1

exit $status
