#!/usr/bin/env bash
# Checks that a translation file holds every text of the sources and a finished translation of
# each: lupdate run on a copy must change nothing, and lrelease must report no unfinished or
# untranslated text.
# Usage: translations_complete.sh LUPDATE LRELEASE TS_FILE SOURCE_ROOT "FOLDERS" "LUPDATE_OPTIONS"
set -euo pipefail
lupdate=$1 lrelease=$2 ts=$3 root=$4
read -r -a folders <<<"$5"
read -r -a options <<<"$6"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/$(basename "$ts")
cp "$ts" "$copy"

(cd "$root" && "$lupdate" "${options[@]}" -I "$root" -extensions cpp,h,ui "${folders[@]}" -ts "$copy") >"$work/lupdate.log" 2>&1
if ! cmp -s "$ts" "$copy"; then
    cat "$work/lupdate.log"
    diff -u "$ts" "$copy" || true
    echo "FAIL: $ts does not match the sources; run: cmake --build <build> --target update_translations"
    exit 1
fi

"$lrelease" "$ts" -qm "$work/check.qm" >"$work/lrelease.log" 2>&1
cat "$work/lrelease.log"
if grep -qE "Ignored|[1-9][0-9]* unfinished" "$work/lrelease.log" || ! grep -q " 0 unfinished" "$work/lrelease.log"; then
    echo "FAIL: $ts has texts without a finished translation"
    exit 1
fi
echo "complete: $ts"
