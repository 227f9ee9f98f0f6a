#!/usr/bin/env bash
# The browser's data package is made only of a folder the program's check passes: a folder with a
# list of 12 names, a cut picture and a missing one is refused with the check's report naming all
# three, and no package is written; the default data is packed; --unchecked packs the broken
# folder; and with no program to check with, the folder is refused.
#   data_package_check_test.sh <make_data_package.py> <program> <data folder> <a fuzz seed of a JPEG picture>
set -uo pipefail
packer=$1
program=$2
data=$3
jpeg=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
unset LC_ALL LC_MESSAGES LANGUAGE

broken=$work/broken
cp -r "$data" "$broken"
head -n 12 "$data/Provinces.txt" >"$broken/Provinces.txt"
# A fuzz seed's first byte chooses the fuzz target's reader; the picture follows it.
tail -c +2 "$jpeg" | head -c "$((($(stat -c %s "$jpeg") - 1) / 2))" >"$broken/Pennox/Nova Scotia.bmp"
rm "$broken/Pennox/Nunavut.bmp"

failures=0
fail() {
    echo "FAIL: $1"
    [[ -f $work/err ]] && cat "$work/out" "$work/err"
    failures=$((failures + 1))
}


# pack_folder NAME FOLDER ARGUMENT...: packs FOLDER into $work/NAME.pack; the packer's status.
pack_folder() {
    local name=$1 folder=$2
    shift 2
    python3 "$packer" "$folder" "$work/$name.pack" "$@" >"$work/out" 2>"$work/err"
}

if pack_folder refused "$broken" --checker "$program"; then
    fail "the broken folder was packed"
elif [[ -e $work/refused.pack ]]; then
    fail "the broken folder was refused, but a package was written"
else
    named=1
    for line in "- The province list \"$broken/Provinces.txt\" holds only 12 names; it needs 13." \
                "- The flag picture \"$broken/Pennox/Nova Scotia.bmp\" could not be loaded: File is truncated (its JPEG data ends before the end of the picture)." \
                "- The flag picture \"$broken/Pennox/Nunavut.bmp\" could not be loaded: File not found."; do
        grep -qxF -- "$line" "$work/err" || { fail "the refusal does not say: $line"; named=0; }
    done
    [[ $named -eq 1 ]] && echo "ok: the broken folder refused, its three problems named"
fi

if ! pack_folder good "$data" --checker "$program" --add extra/file.txt="$data/Provinces.txt"; then
    fail "the default data was refused"
elif [[ ! -s $work/good.pack ]] || ! grep -q "are as Vexlore needs them" "$work/out"; then
    fail "the default data was not packed, or its check's report not shown"
else
    echo "ok: the default data packed"
fi

if ! pack_folder unchecked "$broken" --unchecked || [[ ! -s $work/unchecked.pack ]]; then
    fail "--unchecked did not pack the broken folder"
else
    echo "ok: --unchecked packs the broken folder"
fi

# A copy of the packer with no desktop build beside it, and no vexlore on the PATH.
mkdir -p "$work/alone/packaging/web" "$work/no-programs"
cp "$packer" "$work/alone/packaging/web/"
python=$(python3 -c "import sys; print(sys.executable)")
if env PATH="$work/no-programs" "$python" "$work/alone/packaging/web/$(basename "$packer")" \
       "$data" "$work/alone.pack" >"$work/out" 2>"$work/err"; then
    fail "the folder was packed with no program to check it"
elif [[ -e $work/alone.pack ]] || ! grep -q "no vexlore program was found" "$work/err"; then
    fail "with no program to check with, the refusal does not say so"
else
    echo "ok: no program to check with, the folder refused"
fi

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "PASS"
