#!/usr/bin/env bash
# Starts the built program with command lines that ask for no window and checks the answer: the
# help and the version on the standard output with status 0, a mistake and the help on the
# standard error with status 2; the check of a folder's lists and pictures on the standard output,
# with status 0 for a sound folder and 1 for a broken one, whose every problem it names; in the
# language asked for, else the environment's; beside Qt's own options, and with no display at
# all. --help and --version in an English environment need no French, and no window is shown by
# any of them.
#   command_line_test.sh <program> <version> <data folder> <a fuzz seed of a JPEG picture>
set -uo pipefail
program=$1
version=$2
data=$3
jpeg=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A teacher's folder with a list of 12 names, a cut picture (a JPEG, which only the decoder finds
# cut, under a picture's name) and a missing one.
broken=$work/broken
cp -r "$data" "$broken"
head -n 12 "$data/Provinces.txt" >"$broken/Provinces.txt"
# A fuzz seed's first byte chooses the fuzz target's reader; the picture follows it.
tail -c +2 "$jpeg" | head -c "$((($(stat -c %s "$jpeg") - 1) / 2))" >"$broken/Pennox/Nova Scotia.bmp"
rm "$broken/Pennox/Nunavut.bmp"
program_folder=$(dirname "$(realpath "$program")")

# Nothing is drawn on a screen: the offscreen platform serves the application. Qt would warn on
# the standard error about a missing runtime folder.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
unset LC_ALL LC_MESSAGES LANGUAGE

failures=0
nbsp=$'\xc2\xa0'
# What the program is started with: nothing, or a command that takes the display away.
launcher=()
# expect LANG STATUS STREAM FIRST-LINE ARGUMENT...: the program started with the arguments in the
# locale LANG ends with STATUS, writes to STREAM (stdout or stderr) only, and its answer starts
# with FIRST-LINE.
expect() {
    local lang=$1 status=$2 stream=$3 first=$4 got=0
    shift 4
    LANG=$lang timeout 20 "${launcher[@]}" "$program" "$@" >"$work/stdout" 2>"$work/stderr" || got=$?
    local written=$work/$stream silent=$work/stdout
    [[ $stream == stdout ]] && silent=$work/stderr
    if [[ $got -ne $status ]]; then
        echo "FAIL: $* (LANG=$lang): exit status $got, expected $status"
    elif [[ $(head -n 1 "$written") != "$first" ]]; then
        echo "FAIL: $* (LANG=$lang): $stream begins '$(head -n 1 "$written")', expected '$first'"
    elif [[ -s $silent ]]; then
        echo "FAIL: $* (LANG=$lang): wrote to $(basename "$silent") too: $(head -n 3 "$silent")"
    else
        echo "ok: $* (LANG=$lang) -> $got, $stream: $first"
        return
    fi
    failures=$((failures + 1))
}

expect en_US.UTF-8 0 stdout "Usage: $(basename "$program") [options]" --help
expect en_US.UTF-8 0 stdout "Vexlore $version" --version
expect en_US.UTF-8 2 stderr "Unknown language 'de': the languages are en and fr." --language de
expect en_US.UTF-8 2 stderr "Unknown option 'fullscreen'." --fullscreen
expect en_US.UTF-8 0 stdout "Utilisation : $(basename "$program") [options]" --language fr --help
expect fr_CA.UTF-8 0 stdout "Usage: $(basename "$program") [options]" --language en --help
expect fr_CA.UTF-8 2 stderr "Langue inconnue «${nbsp}de${nbsp}»${nbsp}: les langues sont en et fr." --language de
# Qt's own options are still taken, beside the program's.
expect en_US.UTF-8 0 stdout "Vexlore $version" -platform offscreen --version
expect en_US.UTF-8 2 stderr "Unknown option 'fullscreen'." -style fusion --fullscreen

# The check: of the program's own folder by default, of the folder named after it otherwise.
expect en_US.UTF-8 0 stdout "The province lists and the 40 flag pictures in \"$program_folder\" are as Vexlore needs them." --check
expect en_US.UTF-8 0 stdout "The province lists and the 40 flag pictures in \"$data\" are as Vexlore needs them." --check "$data"
expect en_US.UTF-8 1 stdout "These problems were found in \"$broken\":" --check "$broken"
expect en_US.UTF-8 1 stdout "Ces problèmes ont été trouvés dans «${nbsp}$broken${nbsp}»${nbsp}:" --language fr --check "$broken"
expect en_US.UTF-8 2 stderr "Unexpected argument 'more'." --check "$broken" more

# With no display at all, as over ssh, on a text console or in a packaging script: the same
# answers, in the user's language, Qt's options beside them included.
launcher=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect en_US.UTF-8 1 stdout "These problems were found in \"$broken\":" --check "$broken"
expect fr_CA.UTF-8 1 stdout "Ces problèmes ont été trouvés dans «${nbsp}$broken${nbsp}»${nbsp}:" --check "$broken"
expect en_US.UTF-8 0 stdout "Usage: $(basename "$program") [options]" --help
expect en_US.UTF-8 0 stdout "Vexlore $version" --version
expect en_US.UTF-8 2 stderr "Unknown option 'fullscreen'." --fullscreen
expect fr_CA.UTF-8 0 stdout "Utilisation : $(basename "$program") [options]" --help
expect fr_CA.UTF-8 2 stderr "Langue inconnue «${nbsp}de${nbsp}»${nbsp}: les langues sont en et fr." --language de
expect en_US.UTF-8 0 stdout "Vexlore $version" -platform xcb --version
launcher=()

# The whole help, as a terminal shows it: it names the option and the two languages.
LANG=en_US.UTF-8 "$program" --help >"$work/help" 2>&1
if ! grep -q -- '--language <language>' "$work/help" || ! grep -q 'en (English) or fr (French)' "$work/help"; then
    echo "FAIL: the help does not describe --language:"
    cat "$work/help"
    failures=$((failures + 1))
fi

# The whole report on the broken folder: every problem, each naming its file, then their number.
LANG=en_US.UTF-8 "$program" --check "$broken" >"$work/report" 2>&1
for line in "- The province list \"$broken/Provinces.txt\" holds only 12 names; it needs 13." \
            "- The flag picture \"$broken/Pennox/Nova Scotia.bmp\" could not be loaded: File is truncated (its JPEG data ends before the end of the picture)." \
            "- The flag picture \"$broken/Pennox/Nunavut.bmp\" could not be loaded: File not found." \
            "Problems found: 3. Mend them, then check the folder again."; do
    if ! grep -qxF -- "$line" "$work/report"; then
        echo "FAIL: the report does not say: $line"
        cat "$work/report"
        failures=$((failures + 1))
    fi
done

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "PASS"
