#!/usr/bin/env bash
# Starts the built program with command lines that ask for no window and checks the answer: the
# help and the version on the standard output with status 0, a mistake and the help on the
# standard error with status 2; in the language asked for, else the environment's; beside Qt's own
# options, and with no display at all. --help and --version in an English environment need no
# French, and no window is shown by any of them.
#   command_line_test.sh <program> <version>
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Nothing is drawn on a screen: the offscreen platform serves the application. Qt would warn on
# the standard error about a missing runtime folder.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
unset LC_ALL LC_MESSAGES LANGUAGE

failures=0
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
nbsp=$'\xc2\xa0'
expect fr_CA.UTF-8 2 stderr "Langue inconnue «${nbsp}de${nbsp}»${nbsp}: les langues sont en et fr." --language de
# Qt's own options are still taken, beside the program's.
expect en_US.UTF-8 0 stdout "Vexlore $version" -platform offscreen --version
expect en_US.UTF-8 2 stderr "Unknown option 'fullscreen'." -style fusion --fullscreen

# With no display at all, as over ssh, on a text console or in a packaging script: the same
# answers, in the user's language, Qt's options beside them included.
launcher=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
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

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "PASS"
