#!/usr/bin/env bash
# Builds Vexlore for 64-bit Windows on Linux with MinGW-w64, against the Qt for Windows in
# ../shared/qt6-mingw (or the folder named by VEXLORE_QT_MINGW, or else one built once from
# Debian's source into ~/.cache/vexlore/qt6-mingw, scripts/qt_folder.sh), in build/windows; lays
# out the folder a Windows user copies and runs, build/windows/Vexlore-<version>-win64/, zips it beside it,
# and makes the Windows Installer package of it, Vexlore-<version>-win64.msi, with wixl; the same
# commit gives the same zip and package, byte for byte (scripts/reproducible.sh). Then, unless
# --no-test is given, runs the test suite under wine, starts the program under wine in Xvfb,
# waiting for its main window, and installs, starts, upgrades and removes the package under wine.
#   scripts/windows.sh [--no-test]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/reproducible.sh
source scripts/project_version.sh

run_tests=1
case "${1:-}" in
    "") ;;
    --no-test) run_tests=0 ;;
    *) echo "usage: $0 [--no-test]" >&2; exit 2 ;;
esac

build=build/windows
triple=x86_64-w64-mingw32

scripts/install-deps.sh --windows
qt=$(scripts/qt_folder.sh mingw)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLORE_REPRODUCIBLE=ON \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVEXLORE_QT_MINGW="$qt" >/dev/null
cmake --build "$build"

# The folder to hand out: what the build installs (the program, its lists and pictures, Qt's own
# French), Qt's platform and style plugins, and every DLL that these import from Qt or the MinGW
# runtime, found by following the imports. Of the image-format plugins only the JPEG reader: Qt
# reads BMP and PNG itself, and the program reads no other format.
version=$(project_version "$build")
name=Vexlore-$version-win64
folder=$build/$name
rm -rf "$folder" "$build/$name.zip" "$build/$name.msi"
cmake --install "$build" --prefix "$folder" >/dev/null
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$folder/$plugin"
done

dll_folders=("$qt/bin")
for runtime in libstdc++-6.dll libwinpthread-1.dll; do
    dll_folders+=("$(dirname "$(realpath "$("$triple-g++-posix" -print-file-name="$runtime")")")")
done
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

# Prints the path of the DLL `name` in the folders that ship DLLs, matching letter case loosely
# as Windows does; prints nothing when none has it.
find_dll() {
    find "${dll_folders[@]}" -maxdepth 1 -iname "$1" -print -quit
}

queue=("$folder/vexlore.exe")
while IFS= read -r -d '' plugin; do queue+=("$plugin"); done < <(find "$folder" -mindepth 2 -name '*.dll' -print0)
declare -A seen=()
while [[ ${#queue[@]} -gt 0 ]]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r import; do
        key=${import,,}
        [[ -n "${seen[$key]:-}" ]] && continue
        seen[$key]=1
        dll=$(find_dll "$import")
        if [[ -n "$dll" ]]; then
            cp "$dll" "$folder/"
            queue+=("$folder/$(basename "$dll")")
        elif [[ $key != api-ms-win-* && ! -e "$wine_dlls/$key" ]]; then
            echo "$(basename "$file") imports $import, which is neither shipped nor part of Windows" >&2
            exit 1
        fi
    done < <("$triple-objdump" -p "$file" | awk '/DLL Name:/ { print $3 }')
done

# The folder's files take the commit's time here, for the package's cabinet too.
zip_folder "$build" "$name" "$name.zip"
echo "Made $build/$name.zip:"
(cd "$folder" && find . -type f ! -path './Pennox/*' | sort | sed 's|^\./|  |')
echo "  Pennox/ ($(find "$folder/Pennox" -type f | wc -l) pictures)"

# The package a school's IT deploys: that folder in Program Files, a Start-menu shortcut, an entry
# in the list of installed programs (packaging/windows/vexlore.wxs).
cmake -DFOLDER="$folder" -DVERSION="$version" -DOUTPUT="$build/$name.msi" -P packaging/windows/make_msi.cmake
echo "Made $build/$name.msi ($(du -k "$build/$name.msi" | cut -f1) KiB)"

[[ $run_tests -eq 1 ]] || exit 0

# The test programs mostly wait on wine, so two run at once.
ctest --test-dir "$build" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-2}"

# The program as a user gets it, from the laid-out folder, in a real window.
tests/windows/wine_window.sh "$folder/vexlore.exe"

# The package as a school's IT uses it, in a wine prefix of its own.
tests/windows/msi_check.sh "$folder" "$build/$name.msi"
