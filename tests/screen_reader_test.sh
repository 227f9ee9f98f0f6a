#!/usr/bin/env bash
# Plays the three exercises by keys with the Orca screen reader reading, in English and in French,
# in a real X window under Xvfb with a window manager and an accessibility bus of its own: Help's
# link, a Learn 1 run (a flag with its name, one with its name hidden, then Show Name), a Self Test
# run whose first question is answered wrong then right, to its result, and a page of Learn 2.
# Orca speaks through speech-dispatcher and espeak-ng into a null sound device; what it says is
# read from its debug log, printed, and checked for each change, and for nothing read where
# nothing changed. Needs orca, speech-dispatcher, espeak-ng.
set -euo pipefail
program=$1
data=$(dirname "$0")/../data
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

need_tools xvfb-run xauth xdotool openbox Xlib orca speech-dispatcher espeak-ng dbus-run-session
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }
# Orca will not start while another Orca of the same user runs: one check at a time on a machine,
# the others waiting for it (the lock is held until the last process of the check ends).
if [[ -z ${VEXLORE_IN_XVFB:-} ]]; then
    exec 9>"${TMPDIR:-/tmp}/vexlore-orca-$(id -u).lock"
    flock -w 480 9 || { echo "FAIL: another Orca check kept this machine's Orca for 8 minutes"; exit 1; }
    # With every other check done, an Orca still running is the user's own screen reader.
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "SKIPPED: Orca is running for this user already, and it runs once per user"
        exit 77
    fi
fi
in_xvfb "$@"
# A session bus of its own, where the accessibility bus starts and ends with the check.
if [[ -z ${VEXLORE_IN_BUS:-} ]]; then
    VEXLORE_IN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local spd
    spd=$(pgrep -f "$work/run/speech-dispatcher" || true)
    kill "${pids[@]}" $spd 2>/dev/null || true
    # Every process of the check holds the lock above, and Orca may not end when asked: it is
    # made to after 5 s, so that the next check gets its turn.
    local process
    for process in "${pids[@]}" $spd; do
        for _ in $(seq 50); do
            kill -0 "$process" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$process" 2>/dev/null || true
    done
    wait "${pids[@]}" 2>/dev/null || true
    [[ -n ${VEXLORE_ORCA_LOG:-} ]] && cp "$log" "$VEXLORE_ORCA_LOG"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [[ -f ${log:-} ]] && { echo "--- Orca said:"; spoken "${from:-0}"; }
    [[ -s ${work:-}/orca.out ]] && { echo "--- Orca wrote:"; cat "$work/orca.out"; }
    exit 1
}

# Orca, speech-dispatcher and the sound library keep their settings and sockets here only.
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
LogDir "default"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF

start_window_manager
pids+=("$window_manager")
log=$work/orca.log
orca --disable braille --disable braille-monitor --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
sleep 1
kill -0 "${pids[-1]}" 2>/dev/null || { echo "FAIL: Orca did not start:"; cat "$work/orca.out"; exit 1; }

# Waits until Orca's log has not grown for 0.8 s: Orca has taken in what the program told it.
settle() {
    local last=-1 now same=0
    for _ in $(seq 300); do
        now=$(stat -c %s "$log" 2>/dev/null || echo 0)
        if [[ $now == "$last" ]]; then
            same=$((same + 1))
            [[ $same -ge 8 ]] && return 0
        else
            same=0
        fi
        last=$now
        sleep 0.1
    done
}

key() {
    local k
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.2
        settle
    done
}

# Alt to the menu bar, pressed again when the first did not reach it (Qt opens the menu bar on
# the key's release, which a window that has only just been activated may not get). The menu bar
# is reached when Orca has read one of its menus (its log names what it reads by role): anything
# else it says meanwhile may be a change still being spoken from the key before.
menus_read() { grep -a -c "generation for \[menu item |" "$log" || true; }
menu() {
    local before
    for _ in 1 2 3; do
        # Orca's log is written in blocks: what it read before the key is pushed out first, or a
        # menu it read then would be taken for the menu bar reached now.
        flush
        settle
        before=$(menus_read)
        key alt
        # A busy machine's Orca may take seconds to read it.
        for _ in $(seq 30); do
            [[ $(menus_read) -gt $before ]] && return 0
            flush
        done
        # Alt again would close a menu bar reached after all: Escape leaves it first.
        key Escape
    done
    fail "Alt did not reach the menu bar"
}

# What Orca has said since utterance `from` of its log, one a line, its voice left out, without
# the keys it echoes (those are followed by a space: "'left alt ' {").
spoken() {
    { grep -a "SPEECH OUTPUT: '" "$log" || true; } | tail -n "+$(($1 + 1))" | { grep -av "' {" || true; } |
        sed -E "s/^.*SPEECH OUTPUT: '(.*)'\{.*$/\1/"
}
said_lines() { grep -a -c "SPEECH OUTPUT: '" "$log" || true; }

# Orca writes its log through a buffer: a Shift, which the program takes no notice of and Orca
# logs at length, pushes out what it has said so far.
flush() {
    xdotool key --clearmodifiers shift
    sleep 0.3
}

# The key of the answer `name` of question `number` once Orca has said it: "Question 2 of 13.
# 1 Alberta, 2 Manitoba, ...", after the flag before when there is one; nothing when it has not.
answer_key() {
    local found
    for _ in $(seq 20); do
        found=$(spoken "$from" | /usr/bin/python3 -c '
import re, sys
questions = re.findall(r"Question " + sys.argv[2] + r" (?:of|sur) 13\. (1 [^.]*)", sys.stdin.read())
for answer in (questions[-1].split(", ") if questions else []):
    number, name = answer.split(" ", 1)
    if name == sys.argv[1]:
        print(number)
' "$1" "$2")
        [[ -n $found ]] && { echo "$found"; return 0; }
        flush
    done
}

# Whether Orca said `text`; a no-break space (French before a colon) counts as a space. (grep
# reads to the end: with -q it would stop at the first match and end sed with a broken pipe.)
expect() {
    local transcript=$1 text=$2
    sed 's/\xc2\xa0/ /g' <<<"$transcript" | grep -a -F -- "$text" >/dev/null || fail "Orca did not say: $text"
}

# Quiet where nothing changed: once a box is closed, Orca reads the frame it comes back to (as it
# reads any window that becomes active) and then the control with the focus, nothing between
# them (not the frame's area, "layered pane", nor the child window's title); and a group's name
# is read once, as the focus enters it ("Select Mode panel."), never again as the label of its
# options.
expect_quiet() {
    local transcript=$1
    /usr/bin/python3 - "$transcript" <<'PY' || fail "Orca read more than what changed"
import re, sys
lines = sys.argv[1].split("\n")
faults = []
for i, line in enumerate(lines):
    if line == "layered pane":
        faults.append("%d: %s" % (i, line))
    if line.endswith(" panel.") and i + 1 < len(lines) and lines[i + 1] == line[: -len(" panel.")] + ".":
        faults.append("%d: %s / %s" % (i, line, lines[i + 1]))
    if line == "OK push button." and i + 2 < len(lines):
        after = lines[i + 1 : i + 3]
        if not re.fullmatch(r"MDIForm1 - \[\w+\] frame\.", after[0]) or not after[1].endswith(" button."):
            faults.append("%d: after a box: %s" % (i, " / ".join(after)))
boxes = lines.count("OK push button.")
if boxes < 5:
    faults.append("only %d boxes closed" % boxes)
for fault in faults:
    print("  " + fault)
sys.exit(1 if faults else 0)
PY
}

settle
for language in en fr; do
    if [[ $language == fr ]]; then
        list=$data/Provinces_fr.txt
        flag1="Drapeau 1 sur 13 : Alberta." flag2="Drapeau 2 sur 13, nom caché." second="Colombie-Britannique."
        question="Question 1 sur 13. " wrong="Essayez encore : " right="Bonne réponse : Alberta."
        result="De A à Z, l’ordre d’apprentissage : 12 bonnes réponses sur 13 du premier coup."
        missed="À revoir : 1 drapeau : Alberta." page="Page 1 sur 3. Drapeaux : Drapeau 1, Bleu, avec un écu"
        description="Bleu, avec un écu : une croix rouge au-dessus de montagnes enneigées, de collines vertes et de blé doré."
    else
        list=$data/Provinces.txt
        flag1="Flag 1 of 13: Alberta." flag2="Flag 2 of 13, name hidden." second="British Columbia."
        question="Question 1 of 13. " wrong="Try Again: " right="Correct: Alberta."
        result="Alphabetic, the learning order: 12 of 13 right at the first try." missed="To practise: 1 flag: Alberta."
        page="Page 1 of 3. Flags: Flag 1, Blue, with a shield"
        description="Blue, with a shield: a red cross above snowy mountains, green hills and golden wheat."
    fi
    mapfile -t names <"$list"
    from=$(said_lines)
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --language "$language" &
    pid=$!
    pids+=("$pid")
    frame=$(find_window 20 '^MDIForm1') || fail "no main window"
    xdotool windowactivate --sync "$frame"
    settle

    # Help, which opens on its link, then its own Exit.
    menu
    key Return
    menu
    key Return
    # Learn 1: Start, its box closed by Enter, the focus on Next; a flag, the name hidden, a
    # flag, Show Name; then Exit.
    menu
    key Right Return space Return space Tab Down shift+Tab space Tab Tab space
    menu
    key Return
    # Self Test: Start, its box, then thirteen questions; the first answered wrong, then right.
    menu
    key Right Right Right Return Tab Tab space Return space
    right_key=$(answer_key "${names[0]}" 1)
    [[ -n $right_key ]] || fail "the first question's answers were not said"
    key $((right_key % 4 + 1)) Return "$right_key" Return
    for k in $(seq 1 12); do
        key space
        right_key=$(answer_key "${names[$k]}" $((k + 1)))
        [[ -n $right_key ]] || fail "question $((k + 1))'s answers were not said"
        key "$right_key" Return
    done
    menu
    key Return
    # Learn 2: Start (Next has the focus as it opens), its box, then the first page.
    menu
    key Right Right Return Tab space Return space
    for _ in 1 2 3 4 5; do flush; done
    settle
    transcript=$(spoken "$from")
    echo "--- Orca, --language $language:"
    echo "$transcript"
    kill "$pid"
    wait "$pid" 2>/dev/null || true

    expect "$transcript" "notification $flag1 $description"
    expect "$transcript" "notification $flag2"
    expect "$transcript" "notification $second"
    expect "$transcript" "notification $question"
    expect "$transcript" "notification $wrong"
    expect "$transcript" "notification $right"
    expect "$transcript" "$result"
    expect "$transcript" "$missed"
    expect "$transcript" "notification $page"
    expect "$transcript" "/Catalog/catalog.htm link."
    expect_quiet "$transcript"
done
echo "PASS: Orca said every change and nothing that did not change, in English and in French"
