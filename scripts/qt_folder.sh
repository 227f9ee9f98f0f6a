#!/usr/bin/env bash
# Prints the folder of the Qt that the browser build (wasm) or the Windows build (mingw) uses: the
# one named by VEXLORE_QT_WASM or VEXLORE_QT_MINGW; else ../shared/<folder> beside this clone;
# else the one in the cache folder (XDG_CACHE_HOME or ~/.cache, then vexlore/<folder>), which it
# builds from Debian's source first when it is not there (tools/build-qt-<kind>.sh; 5 minutes on
# 15 cores, 40 to 60 on two, for the browser's Qt 6.8; an hour for Windows' on two cores; once).
# The folder is qt6.8-wasm for the browser, qt6-mingw for Windows.
#   scripts/qt_folder.sh wasm|mingw
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:?wasm or mingw}
case "$kind" in
    wasm) named=${VEXLORE_QT_WASM:-}; folder=qt6.8-wasm ;;
    mingw) named=${VEXLORE_QT_MINGW:-}; folder=qt6-mingw ;;
    *) echo "usage: $0 wasm|mingw" >&2; exit 2 ;;
esac

has_qt() { [[ -f $1/lib/cmake/Qt6/Qt6Config.cmake ]]; }

if [[ -n $named ]]; then
    qt=$(realpath -m "$named")
    has_qt "$qt" || { echo "No Qt 6 in $qt (named by the variable)." >&2; exit 1; }
elif has_qt "../shared/$folder"; then
    qt=$(realpath "../shared/$folder")
else
    qt=${XDG_CACHE_HOME:-$HOME/.cache}/vexlore/$folder
    if ! has_qt "$qt"; then
        log=$qt.log
        mkdir -p "$(dirname "$qt")"
        echo "No Qt for $kind beside this clone: building one from Debian's source into $qt, once" \
             "(log: $log)..." >&2
        started=$(date +%s)
        rm -rf "$qt.new"
        if ! nice "tools/build-qt-$kind.sh" "$qt.new" "$qt.work" >"$log" 2>&1; then
            tail -n 30 "$log" >&2
            echo "Building Qt for $kind failed; the log is $log." >&2
            exit 1
        fi
        mv "$qt.new" "$qt"
        rm -rf "$qt.work"
        echo "Built Qt for $kind in $(( ($(date +%s) - started) / 60 )) minutes." >&2
    fi
fi
echo "$qt"
