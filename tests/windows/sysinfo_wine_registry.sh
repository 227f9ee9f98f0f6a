#!/usr/bin/env bash
# The About window's "System Info..." against wine's own registry. For each case the script
# writes the two registry values that name the system information viewer (or leaves them out),
# runs the probe, which presses the button once, and checks what it showed and whether the
# stand-in viewer was started. It also checks, from wine's trace of the registry calls, that the
# program opens the keys for reading only.
#   sysinfo_wine_registry.sh <wine> <sysinfo_probe.exe> <sysinfo_standin.exe>
# Runs in the wine prefix named by WINEPREFIX, whose two keys it deletes again at the end.
set -euo pipefail
wine=$1
probe=$2
standin=$3

viewer_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
location_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
unavailable='message: System Information Is Unavailable At This Time'
key_read=20019 # KEY_READ, as wine's trace prints an access mask

work=$(mktemp -d)
trap 'clear_keys; rm -rf "$work"' EXIT
# The viewer's path holds a space: it is started as one program path, not split into arguments.
viewer_dir="$work/System Info"
mkdir -p "$viewer_dir" "$work/empty"
cp "$standin" "$viewer_dir/viewer.exe"
cp "$standin" "$viewer_dir/MSINFO32.EXE"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

clear_keys() {
    "$wine" reg delete "$viewer_key" /f >/dev/null 2>&1 || true
    "$wine" reg delete "$location_key" /f >/dev/null 2>&1 || true
}

set_value() { # key value-name data
    "$wine" reg add "$1" /v "$2" /t REG_SZ /d "$3" /f >/dev/null
}

failures=0
fail() { echo "FAIL: $case_name: $*"; failures=$((failures + 1)); }

# Runs the probe and checks its messages and which stand-in, if any, was started.
check() { # expected-output started-program-or-empty
    local expected=$1 started=$2 output
    rm -f "$viewer_dir"/*.started
    output=$(WINEDEBUG=-all,+reg "$wine" "$probe" 2>"$work/trace" | tr -d "\r") || { fail "the probe failed: $output"; return; }
    [[ "$output" == "$expected" ]] || fail "printed '$output', expected '$expected'"
    if [[ -n "$started" ]]; then
        # The viewer runs on its own; give it time to start.
        for _ in $(seq 100); do [[ -e "$viewer_dir/$started.started" ]] && break; sleep 0.2; done
        [[ -e "$viewer_dir/$started.started" ]] || fail "$started was not started"
    else
        sleep 1
    fi
    for file in "$viewer_dir"/*.started; do
        [[ -e "$file" ]] || continue
        [[ "$(basename "$file" .started)" == "$started" ]] || fail "$(basename "$file" .started) was started"
    done
    # Every opening of the two keys asks for reading only.
    local opens
    opens=$(grep -a 'Shared Tools' "$work/trace" | grep -a 'OpenKey' || true)
    [[ -n "$opens" ]] || fail "no registry key was opened"
    if grep -av ",${key_read}," <<<"$opens" | grep -q .; then
        fail "a key was opened for more than reading: $(grep -av ",${key_read}," <<<"$opens" | head -n 1)"
    fi
    echo "${case_name}: done"
}

case_name="no values"
clear_keys
check "$unavailable" ""

case_name="PATH names the viewer"
clear_keys
set_value "$viewer_key" PATH "$(windows_path "$viewer_dir/viewer.exe")"
check "" viewer.exe

case_name="PATH names a missing file; the folder value is not asked"
clear_keys
set_value "$viewer_key" PATH "$(windows_path "$viewer_dir/missing.exe")"
set_value "$location_key" MSINFO "$(windows_path "$viewer_dir")"
check "$unavailable" ""

case_name="folder of MSINFO32.EXE"
clear_keys
set_value "$location_key" MSINFO "$(windows_path "$viewer_dir")"
check "" MSINFO32.EXE

case_name="folder without MSINFO32.EXE"
clear_keys
set_value "$location_key" MSINFO "$(windows_path "$work/empty")"
check "$unavailable" ""

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "PASS: all cases"
