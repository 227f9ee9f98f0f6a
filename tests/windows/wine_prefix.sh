#!/usr/bin/env bash
# start: creates the wine prefix named by WINEPREFIX when it is missing and starts its wine server,
# kept running for a while after its last program ends. stop: ends that server and what still runs
# in the prefix.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX is not set}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}

case "${1:-}" in
    start)
        mkdir -p "$WINEPREFIX"
        # The server and wine's own services outlive this script: they must not hold its output
        # open, or whoever reads it (ctest) would wait for them.
        log="$WINEPREFIX.log"
        # A server already running for the prefix is kept as it is.
        wineserver -p 120 </dev/null >"$log" 2>&1 || true
        # Creates the prefix on first use (some ten seconds), else only starts wine's services.
        wine wineboot </dev/null >>"$log" 2>&1 || { cat "$log"; exit 1; }
        ;;
    stop)
        wineserver -k || true
        ;;
    *)
        echo "usage: $0 start|stop" >&2
        exit 2
        ;;
esac
