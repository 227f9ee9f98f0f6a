#!/usr/bin/env bash
# Runs a copy of the built program from a folder whose name is not valid UTF-8 (Latin-1 "été",
# as on a stick copied from an older system), started from a decoy current directory that holds
# a list of one name, and opens Learn 1 by keyboard (Alt, Right, Return). The program must read
# its own list: Learn 1 opens ("MDIForm1 - [Form2]") and no failure box ("Vexlore", the decoy's
# "holds only 1 name") appears.
set -euo pipefail
program=$1
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

need_tools xvfb-run xauth xdotool
in_xvfb "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/"$'\xe9t\xe9'
mkdir -p "$folder" "$work/decoy/Pennox"
cp "$program" "$folder/"
cp -r "$(dirname "$program")/Provinces.txt" "$(dirname "$program")/Pennox" "$folder/"
echo Decoy >"$work/decoy/Provinces.txt"
cp "$(dirname "$program")/Pennox/Alberta.bmp" "$work/decoy/Pennox/Decoy.bmp"

# The real-window check chooses its own platform.
unset QT_QPA_PLATFORM
cd "$work/decoy"
"$folder/$(basename "$program")" &
pid=$!
finish() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

window=$(find_window 20 '^MDIForm1 - \[Welcome\]$') || true
if [[ -z "$window" ]]; then
    echo "FAIL: no mapped window titled 'MDIForm1 - [Welcome]' within 20 s"
    finish
    exit 1
fi
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key alt
sleep 0.3
xdotool key Right
sleep 0.2
xdotool key Return

status=0
if ! find_window 10 '^MDIForm1 - \[Form2\]$' >/dev/null; then
    echo "FAIL: Learn 1 did not open"
    status=1
fi
if xdotool search --onlyvisible --name '^Vexlore$' >/dev/null; then
    echo "FAIL: a failure box appeared: the program read another folder's list"
    status=1
fi
finish
[[ $status -eq 0 ]] && echo "Learn 1 opened on the program's own list, from a folder named \\xE9t\\xE9"
exit $status
