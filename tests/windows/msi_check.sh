#!/usr/bin/env bash
# The Windows Installer package under wine, in a wine prefix of its own made afresh: installs it
# silently and finds the program folder, the two Start-menu shortcuts ("Vexlore", and
# "Vexlore (français)" with "--language fr") and one entry in the list of installed programs;
# starts the installed program in a real window (wine_window.sh), in the language of Windows and
# with "--language fr"; refuses the same version again, as the same package and as another one
# (made at another time, with another package code), and finds that the folder made into a
# package again at the same time gives the same bytes; installs a package of a higher version
# over it, leaving one entry; then refuses the older one; and removes the newer one, leaving
# neither folder nor shortcut nor entry. Prints the time and exit status of each installer run,
# and the version of Windows that wine stands for. The README must give the package's product and
# upgrade codes.
#   msi_check.sh <program-folder> <package.msi>
# The package was made from <program-folder> by packaging/windows/make_msi.cmake; the check makes
# the other packages from that folder the same way, in msi-check/ beside the package, which also
# holds the wine prefix (msi-check/wine) and the screenshots of the installed program.
set -euo pipefail
folder=$(realpath "$1")
msi=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
work=$(dirname "$msi")/msi-check

for tool in wine wineserver wixl msiinfo msibuild faketime; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

# No menu entries or file associations of the wine prefix may reach the desktop running the check.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d"
drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Vexlore"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

property() { # package property-name
    msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name { print $2 }'
}
version=$(property "$msi" ProductVersion)
product_code=$(property "$msi" ProductCode)
maker=$(sed -n 's/.*MakerName\[\] = "\([^"]*\)".*/\1/p' "$source_dir/shell/maker_texts.h")
IFS=. read -r major minor build <<<"$version"
newer_version=$major.$minor.$((build + 1))

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The packages made here are made at the package's own time, its date of creation, as a build of
# the same commit would make them.
SOURCE_DATE_EPOCH=$(TZ=UTC0 date -d "$(TZ=UTC0 msiinfo suminfo "$msi" | sed -n 's/^Created: //p') UTC" +%s)
export SOURCE_DATE_EPOCH

# make_package VERSION FOLDER: makes the package of that version in FOLDER.
make_package() {
    cmake -DFOLDER="$folder" -DVERSION="$1" -DOUTPUT="$2/Vexlore-$1-win64.msi" \
          -P "$source_dir/packaging/windows/make_msi.cmake"
}

# Wine hands a Windows exit code to Linux as its low eight bits.
refused=$((1603 & 255)) # ERROR_INSTALL_FAILURE: a launch condition refused the package

# run_msiexec EXPECTED-STATUS WHAT ARGUMENT...: runs msiexec with the arguments, prints what it
# did, its time and exit status, and counts a failure when the status is not the expected one.
run_msiexec() {
    local expected=$1 what=$2 start status=0
    shift 2
    start=$EPOCHREALTIME
    wine msiexec "$@" </dev/null >"$work/msiexec.log" 2>&1 || status=$?
    awk -v what="$what" -v start="$start" -v end="$EPOCHREALTIME" -v status="$status" \
        'BEGIN { printf "%-44s %5.1f s, exit status %d\n", what ":", end - start, status }'
    if [[ $status -ne $expected ]]; then
        fail "$what: exit status $status, expected $expected"
        cat "$work/msiexec.log"
    fi
}

# The Start-menu shortcuts of Vexlore. Wine files a per-machine package's shortcuts under the
# user's Start menu, where Windows files them under all users'; either counts.
shortcuts() {
    find "$drive_c/ProgramData" "$drive_c/users" -path '*/Start Menu/Programs/Vexlore*.lnk' 2>/dev/null | LC_ALL=C sort
}

# link_text FILE: the text of a shortcut file, its UTF-16 strings read as ASCII.
link_text() {
    tr -d '\0' <"$1"
}

# entry_value PRODUCT-CODE NAME: a text value of the product's entry in the list of installed programs.
entry_value() {
    wine reg query "$uninstall_key\\$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_SZ *//p"
}

# expect_installed VERSION PRODUCT-CODE: the program folder holds exactly the laid-out folder, one
# shortcut leads to its vexlore.exe, and the list of installed programs has one Vexlore entry, of
# that version, by the maker, with the program's icon.
expect_installed() {
    local version=$1 code=$2 entries links link
    diff -r "$folder" "$installed" >"$work/diff.log" 2>&1 || { fail "the program folder differs from $folder:"; head -n 20 "$work/diff.log"; }
    links=$(shortcuts)
    if [[ $(sed 's|.*/||' <<<"$links") != $'Vexlore (français).lnk\nVexlore.lnk' ]]; then
        fail "expected the Start-menu shortcuts 'Vexlore' and 'Vexlore (français)', found: ${links:-none}"
    else
        while IFS= read -r link; do
            grep -aq 'Program Files\\Vexlore\\vexlore.exe' "$link" ||
                fail "the shortcut $link does not lead to Program Files\\Vexlore\\vexlore.exe"
            if [[ $link == *"(français).lnk" ]]; then
                link_text "$link" | grep -aq -- '--language fr' || fail "the shortcut $link does not pass --language fr"
            elif link_text "$link" | grep -aq -- '--language'; then
                fail "the shortcut $link passes a language"
            fi
        done <<<"$links"
    fi
    entries=$(wine uninstaller --list | tr -d '\r' | grep '|||Vexlore$' || true)
    [[ "$entries" == "$code|||Vexlore" ]] || fail "installed programs: expected only $code|||Vexlore, found: ${entries:-none}"
    [[ "$(entry_value "$code" DisplayVersion)" == "$version" ]] ||
        fail "the entry's version is '$(entry_value "$code" DisplayVersion)', expected $version"
    [[ "$(entry_value "$code" Publisher)" == "$maker" ]] ||
        fail "the entry's publisher is '$(entry_value "$code" Publisher)', expected $maker"
    cmp -s "$drive_c/windows/Installer/$code/vexlore.ico" "$source_dir/resources/vexlore.ico" ||
        fail "the entry's icon is not the program's"
}

expect_removed() {
    [[ ! -e "$installed" ]] || fail "the program folder is still there: $(find "$installed" | head -n 5)"
    [[ -z "$(shortcuts)" ]] || fail "the shortcut is still there: $(shortcuts)"
    ! wine uninstaller --list | grep -q '|||Vexlore' || fail "the list of installed programs still has Vexlore"
}

rm -rf "$work"
mkdir -p "$work"
start=$EPOCHREALTIME
# While wine makes the prefix: the package made again, another package of the same version made a
# second later, and one of the next version.
remade=$work/remade/Vexlore-$version-win64.msi
same_again=$work/again/Vexlore-$version-win64.msi
newer=$work/newer/Vexlore-$newer_version-win64.msi
make_package "$version" "$(dirname "$remade")" >/dev/null &
making_remade=$!
SOURCE_DATE_EPOCH=$((SOURCE_DATE_EPOCH + 1)) make_package "$version" "$(dirname "$same_again")" >/dev/null &
making_same=$!
make_package "$newer_version" "$(dirname "$newer")" >/dev/null &
making_newer=$!
"$here/wine_prefix.sh" start
trap '"$here/wine_prefix.sh" stop' EXIT
# The package is proven on the Windows that Qt 6 and schools need: Windows 10, the latest that
# wine 8 can stand for (a new prefix stands for Windows 7).
wine winecfg -v win10 </dev/null >"$work/winecfg.log" 2>&1 || { cat "$work/winecfg.log"; exit 1; }
wait "$making_remade" && wait "$making_same" && wait "$making_newer" ||
    { echo "FAIL: the other packages were not made"; exit 1; }
awk -v start="$start" -v end="$EPOCHREALTIME" \
    'BEGIN { printf "%-44s %5.1f s\n", "a fresh wine prefix, three more packages:", end - start }'
newer_code=$(property "$newer" ProductCode)
windows=$(wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' 2>/dev/null | tr -d '\r' |
          awk '$1 == "ProductName" { $1 = $2 = ""; name = substr($0, 3) } $1 == "CurrentBuild" { build = $3 }
               END { print name ", build " build }')
echo "$(wine --version) stands for $windows"
[[ $windows == "Microsoft Windows 10, build "* ]] || fail "wine stands for $windows, not Windows 10"

# What a school's IT reads in the README: the codes of this package.
upgrade_code=$(property "$msi" UpgradeCode)
for code in "$product_code" "$upgrade_code"; do
    grep -qF "$code" "$source_dir/README.md" || fail "the README does not give the code $code"
done
[[ "$newer_code" != "$product_code" ]] || fail "version $newer_version has the product code of $version"
cmp -s "$msi" "$remade" || fail "the folder made into a package again at the same time gives other bytes"
package_code() { msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }
[[ "$(package_code "$same_again")" != "$(package_code "$msi")" ]] ||
    fail "the package made a second later has the same package code, $(package_code "$msi")"

run_msiexec 0 "install $version" /i "$msi" /qn
expect_installed "$version" "$product_code"

# The program as a pupil starts it: from Program Files, in a real window; it writes nothing there.
start=$EPOCHREALTIME
# Wine's server and desktop belong to the display they started on: the window check starts its own
# in its Xvfb display.
"$here/wine_prefix.sh" stop
"$here/wine_window.sh" "$installed/vexlore.exe" "$work" || fail "the installed program did not run as it should"
# As the French shortcut starts it, in French whatever the language of Windows.
"$here/wine_window.sh" --language fr "$installed/vexlore.exe" "$work" ||
    fail "the installed program did not run in French with --language fr"
awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%-44s %5.1f s\n", "the installed program run:", end - start }'
"$here/wine_prefix.sh" start
diff -r "$folder" "$installed" >/dev/null || fail "the program changed its folder while it ran"

run_msiexec "$refused" "the same package again" /i "$msi" /qn
run_msiexec "$refused" "another package of $version" /i "$same_again" /qn
expect_installed "$version" "$product_code"

run_msiexec 0 "install $newer_version over $version" /i "$newer" /qn
expect_installed "$newer_version" "$newer_code"
run_msiexec "$refused" "install $version over $newer_version" /i "$msi" /qn
expect_installed "$newer_version" "$newer_code"

run_msiexec 0 "remove $newer_version" /x "$newer" /qn
expect_removed

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "PASS: the package installs, runs, upgrades, refuses and removes as it should"
