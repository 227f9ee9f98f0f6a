#!/usr/bin/env bash
# Checks Vexlore as it is installed: the program folder, the link on PATH, the menu entries, the
# icons, the AppStream metadata, the manual page and the copyright file, with the validators the
# desktops' and Debian's own tools use.
#
#   packaging/check_installed.sh --build <build-dir>   what `cmake --install` lays out under /usr
#   packaging/check_installed.sh --deb <file.deb>      what the package holds, and lintian on it
#
# Exits 77 when a validator is missing (ctest counts that as skipped).
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)

case "${1:-}:${2:-}" in
    --build:?* | --deb:?*) ;;
    *)
        echo "usage: $0 --build <build-dir> | --deb <file.deb>" >&2
        exit 2
        ;;
esac
tools=(appstreamcli desktop-file-validate man gzip file)
[[ $1 == --deb ]] && tools+=(dpkg-deb lintian)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if [[ $1 == --build ]]; then
    DESTDIR="$root" cmake --install "$2" --prefix /usr >/dev/null
else
    dpkg-deb -x "$2" "$root"
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Runs a validator; any remark it makes, down to a hint or an information, counts as a fault.
validate() {
    local output status=0
    echo "+ ${*/#$root/<root>}"
    output=$("$@" 2>&1) || status=$?
    output=$(grep -v -e '^✔ Validation was successful\.$' \
                     -e '^running with root privileges is not recommended!$' <<<"$output" || true)
    [[ -n $output ]] && echo "$output"
    [[ $status -eq 0 && -z $output ]] || fail "$1 found faults"
}

# The program folder: the program, every list and the whole picture folder as in data/.
folder=$root/usr/lib/vexlore
[[ -x $folder/vexlore ]] || fail "no program file usr/lib/vexlore/vexlore"
[[ $(readlink "$root/usr/bin/vexlore") == ../lib/vexlore/vexlore ]] ||
    fail "usr/bin/vexlore does not lead to ../lib/vexlore/vexlore"
for list in "$source"/data/*.txt; do
    cmp -s "$list" "$folder/${list##*/}" || fail "usr/lib/vexlore/${list##*/} differs from data/ or is missing"
done
diff -r "$source/data/Pennox" "$folder/Pennox" >/dev/null ||
    fail "usr/lib/vexlore/Pennox differs from data/Pennox"

# The two menu entries, Vexlore in the desktop's language and in French, and the metadata, named
# by the same id; the metadata launches both.
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -f ${metainfo[0]} ]] || fail "not one AppStream file in usr/share/metainfo"
id=$(basename "${metainfo[0]}" .metainfo.xml)
entries=$(cd "$root/usr/share/applications" && ls)
[[ $entries == "$id.desktop"$'\n'"$id.french.desktop" ]] ||
    fail "the menu entries are not $id.desktop and $id.french.desktop, but: ${entries//$'\n'/ }"
for entry in "$id.desktop:vexlore:Vexlore" "$id.french.desktop:vexlore --language fr:Vexlore (français)"; do
    IFS=: read -r name command title <<<"$entry"
    desktop=$root/usr/share/applications/$name
    [[ -f $desktop ]] || continue
    grep -q "<launchable type=\"desktop-id\">$name</launchable>" "${metainfo[0]}" ||
        fail "the AppStream file does not launch $name"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [[ $exec_line == "$command" ]] || fail "the menu entry $name starts '$exec_line', not '$command'"
    [[ -e $root/usr/bin/${exec_line%% *} || -L $root/usr/bin/${exec_line%% *} ]] ||
        fail "the menu entry $name starts '$exec_line', which is not in usr/bin"
    [[ $(sed -n 's/^Name=//p' "$desktop") == "$title" ]] || fail "the menu entry $name is not named '$title'"
    validate desktop-file-validate "$desktop"
done
validate appstreamcli validate --no-net --pedantic "${metainfo[0]}"
validate appstreamcli validate-tree --no-net "$root"

# Every screenshot the metadata names is one of the pictures in docs/.
for picture in $(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "${metainfo[0]}"); do
    [[ -f $source/docs/$picture ]] || fail "the screenshot $picture is not in docs/"
done

# The icon in every size, as a PNG of that size, and as a drawing.
icons=$root/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    file "$icons/${size}x${size}/apps/vexlore.png" | grep -q "PNG image data, $size x $size," ||
        fail "no $size x $size PNG icon in ${size}x${size}/apps"
done
grep -q "<svg" "$icons/scalable/apps/vexlore.svg" 2>/dev/null || fail "no scalable SVG icon"

# The manual page, compressed, without a warning from man.
page=$root/usr/share/man/man6/vexlore.6.gz
if gzip -t "$page" 2>/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "the manual page has warnings: $warnings"
else
    fail "no compressed manual page usr/share/man/man6/vexlore.6.gz"
fi

# The copyright file in Debian's machine-readable form, with the flags' notice.
copyright=$root/usr/share/doc/vexlore/copyright
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[[ $(head -n 1 "$copyright" 2>/dev/null) == "Format: $format" ]] ||
    fail "usr/share/doc/vexlore/copyright is missing or not machine-readable"
grep -q "^License: public-domain$" "$copyright" 2>/dev/null || fail "the copyright file lacks the flags' notice"

if [[ $1 == --deb ]]; then
    validate lintian --fail-on error,warning "$2"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures checks failed"
    exit 1
fi
echo "all checks passed"
