#!/usr/bin/env bash
# Saves Self Test's results in the built program, in a real X window under Xvfb with a window
# manager, with the keyboard alone, and opens the file: the pupil's name typed, a run played by
# the key 1, Self Test closed and opened again (the results stay), Save Results... and its dialog,
# which proposes "Vexlore results - NAME - DATE.html" in the documents folder, taken by Enter.
# Then a save to a place that cannot be written: one message, and the program goes on. HOME is a
# throw-away folder, where nothing but the saved page may be written.
set -euo pipefail
program=$1
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=key_driver.sh
source "$(dirname "$0")/key_driver.sh"

need_tools xvfb-run xauth xdotool openbox Xlib
in_xvfb "$@"

scratch=$(mktemp -d)
home=$scratch/home
mkdir -p "$home/Documents"
start_window_manager
trap 'kill "$window_manager" 2>/dev/null || true; rm -rf "$scratch"' EXIT
env -u XDG_CONFIG_HOME -u XDG_DOCUMENTS_DIR HOME="$home" LANG=en_US.UTF-8 LANGUAGE= LC_ALL= \
    QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" "$window_manager" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Waits for the save dialog to be shown with the keyboard.
wait_for_dialog() {
    local dialog=""
    for _ in $(seq 100); do
        dialog=$(xdotool search --onlyvisible --name '^Save Results$' 2>/dev/null | head -n 1) || true
        [[ -n $dialog && $(xdotool getactivewindow 2>/dev/null) == "$dialog" ]] && return 0
        sleep 0.1
    done
    fail "no save dialog 'Save Results' with the keyboard"
}

dialog_gone() {
    [[ -z $(xdotool search --onlyvisible --name '^Save Results$' 2>/dev/null) ]]
}

# Self Test, the main menu's fourth command; Exit, the window's own menu.
open_self_test() {
    key alt
    key Right Right Right Return
    wait_for_title 'MDIForm1 - \[Form3\]'
}
close_self_test() {
    key alt Return
    wait_for_title 'MDIForm1 - \[Welcome\]'
}

wait_for_title 'MDIForm1.*'
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^MDIForm1' | head -n 1)"
settle
notice_hidden_windows

# The window opens on its first control; Shift+Tab goes back to the last one shown, the name.
open_self_test
key shift+Tab
xdotool type --delay 80 'Sam'
settle
close_self_test

# Opened again: from the mode, Tab goes to Next, then Start; once its box is closed, the focus
# is on Next.
open_self_test
key Tab Tab space
close_box
for question in $(seq 13); do
    key space
    box_open && fail "Next $question showed a message instead of a question"
    key 1
    close_box
done
box_open && fail "a message is still up after the run"

# The run stays for the session: opened again, Shift+Tab reaches Save Results..., now shown.
close_self_test
open_self_test
[[ -z $(find "$home/Documents" -mindepth 1) ]] || fail "something was written before a save"
key shift+Tab space
wait_for_dialog
day=$(date +%Y-%m-%d)
saved="$home/Documents/Vexlore results - Sam - $day.html"
key Return
dialog_gone || fail "the save dialog did not close on Enter"
box_open && fail "a message came after a save that worked"
[[ -f $saved ]] || fail "no file '$saved'; the documents folder holds: $(ls -A "$home/Documents")"

grep -qF '<!DOCTYPE html>' "$saved" || fail "the saved file is not a web page"
grep -qF 'Name: <b>Sam</b>' "$saved" || fail "the saved page does not name the pupil"
grep -qF '<h2>Run 1</h2>' "$saved" || fail "the saved page shows no run"
grep -qE 'Score</th><td>[0-9]+ of 13 right at the first try' "$saved" || fail "the saved page shows no score"
if command -v chromium >/dev/null; then
    # As a browser opens it: the page's own text, nothing fetched from elsewhere.
    text=$(timeout 60 chromium --headless --no-sandbox --disable-gpu --user-data-dir="$scratch/browser" \
        --dump-dom "file://$saved" 2>/dev/null) || fail "the browser could not open the saved page"
    grep -qF 'Vexlore: Self Test results' <<<"$text" || fail "the browser shows another page"
fi
echo "saved and opened: $(basename "$saved"), $(wc -c <"$saved") bytes"

# A file that cannot be written, for root too: in a folder that is not there. One message, and
# nothing else.
key space
wait_for_dialog
key ctrl+a
xdotool type --delay 50 "/vexlore-no-such-folder-$$/results.html"
settle
key Return
dialog_gone || fail "the save dialog did not close on Enter"
close_box
[[ $(find "$home/Documents" -mindepth 1 | wc -l) -eq 1 ]] || fail "a failed save changed the documents folder"
kill -0 "$pid" 2>/dev/null || fail "the program ended after a failed save"

# Nothing in HOME but the page and what Qt's own save dialog records of its last folder.
written=$(cd "$home" && find . -mindepth 1 -type f | grep -vxF -e "./Documents/$(basename "$saved")" \
    -e ./.config/QtProject.conf || true)
[[ -z $written ]] || fail "written in HOME besides the page: $written"
[[ -f $home/.config/QtProject.conf ]] && echo "Qt's save dialog noted its last folder in ~/.config/QtProject.conf"

exit_by_menu
echo "results saved by keys and opened; a save that could not write told once; exit status $status"
[[ $status -eq 0 ]]
