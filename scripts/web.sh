#!/usr/bin/env bash
# Builds Vexlore for the browser (WebAssembly) against the Qt for WebAssembly in ../shared/qt6-wasm
# (or the folder named by VEXLORE_QT_WASM, or else one built once from Debian's source into
# ~/.cache/vexlore/qt6-wasm, scripts/qt_folder.sh) in build/web; lays out the folder to publish,
# build/web/Vexlore-<version>-web/ (the page, the program, Qt's loader, the icon, the data
# package), and zips it beside it; the same commit gives the same zip, byte for byte
# (scripts/reproducible.sh). The data package holds the list files and the pictures of data/, or
# of the folder given with --data. Then, unless --no-test is given, runs the page in headless
# Chromium and checks it as a pupil would (ctest label "web").
#   scripts/web.sh [--data FOLDER] [--no-test]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/reproducible.sh
source scripts/project_version.sh

data=data
run_tests=1
while [[ $# -gt 0 ]]; do
    case "$1" in
        --data) data=${2:?--data needs a folder}; shift 2 ;;
        --no-test) run_tests=0; shift ;;
        *) echo "usage: $0 [--data FOLDER] [--no-test]" >&2; exit 2 ;;
    esac
done
data=$(realpath "$data")

# A folder the program would stop at is refused before anything is built: the desktop program,
# built in build/run as scripts/run.sh builds it, checks it as it reads it and prints its report.
# make_data_package.py finds that program there and checks the folder again as it packs it.
scripts/install-deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLORE_BUILD_TESTS=OFF >/dev/null
cmake --build build/run --target vexlore
build/run/vexlore --check "$data" || { echo "$0: $data was not packed; nothing was built" >&2; exit 1; }

build=build/web

scripts/install-deps.sh --web
qt=$(scripts/qt_folder.sh wasm)

# Debian's emscripten, through the "emsdk" folder that Qt's CMake expects; emcc's optimizer needs
# Debian's node modules.
export NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten EMSDK=$qt/emsdk
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLORE_REPRODUCIBLE=ON \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake >/dev/null
cmake --build "$build"

version=$(project_version "$build")
name=Vexlore-$version-web
folder=$build/$name
rm -rf "$folder" "$build/$name.zip"
cmake --install "$build" --prefix "$folder" >/dev/null
# The list and pictures, and Qt's own French texts, which the program looks for beside itself.
python3 packaging/web/make_data_package.py "$data" "$folder/vexlore-data.pack" \
    --add translations/qtbase_fr.qm=/usr/share/qt6/translations/qtbase_fr.qm
zip_folder "$build" "$name" "$name.zip"
echo "Made $build/$name.zip:"
(cd "$folder" && find . -type f | sort | while read -r file; do
    printf '  %-24s %9d bytes\n' "${file#./}" "$(stat -c %s "$file")"
done)

[[ $run_tests -eq 1 ]] || exit 0
ctest --test-dir "$build" --output-on-failure -L web
