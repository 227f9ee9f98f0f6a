#!/usr/bin/env bash
# Builds Vexlore for the browser (WebAssembly) against Qt 6.8 for WebAssembly in build/web; lays
# out the folder to publish, build/web/Vexlore-<version>-web/ (the page, the program, Qt's loader,
# the service worker, the manifests and their icons, the data package, the index of the files by
# their hashes, and a .gz and a .br copy beside each), and zips it beside it; the same commit gives
# the same zip, byte for byte (scripts/reproducible.sh). The data package holds the list files and
# the pictures of data/, or of the folder given with --data. Then, unless --no-test is given, runs
# the page in headless Chromium and checks it as a pupil would (ctest label "web"). Debian's own
# Python runs the packaging scripts (it has the brotli module).
#   scripts/web.sh [--data FOLDER] [--no-test]
#
# The build runs in a Debian 13 root (scripts/web_root.sh). The Qt is the one named by
# VEXLORE_QT_WASM, else ../shared/qt6.8-wasm beside this clone, else one built once into the cache
# folder (scripts/qt_folder.sh). VEXLORE_JOBS, when set, is the number of compilers run at once.
# Needs root for debootstrap and the root's mounts (uses sudo otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -ne 0 ]] && exec sudo -E "$0" "$@"
source scripts/reproducible.sh
source scripts/project_version.sh
# shellcheck source=packaging/debian12_root.sh
source packaging/debian12_root.sh
# shellcheck source=scripts/web_root.sh
source scripts/web_root.sh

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

# The Debian 13 root the build runs in (in_web_root).
web_root_ready "$qt"

# Debian's emscripten, through the "emsdk" folder that Qt's CMake expects; emcc's optimizer needs
# Debian's node modules.
in_web_root env NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten EMSDK="$qt/emsdk" sh -c '
    umask 022
    "$1/bin/qt-cmake" -S . -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLORE_REPRODUCIBLE=ON \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake >/dev/null
    cmake --build "$2" ${3:+-j "$3"}' _ "$qt" "$build" "${VEXLORE_JOBS:-}"

version=$(project_version "$build")
name=Vexlore-$version-web
folder=$build/$name
rm -rf "$folder" "$build/$name.zip"
in_web_root cmake --install "$build" --prefix "$folder" >/dev/null
# The list and pictures, and Qt's own French texts, which the program looks for beside itself.
/usr/bin/python3 packaging/web/make_data_package.py "$data" "$folder/vexlore-data.pack" \
    --add translations/qtbase_fr.qm="$web_root/usr/share/qt6/translations/qtbase_fr.qm"
# The page's index of files by their hashes, and the copies a server can send compressed.
/usr/bin/python3 packaging/web/page_index.py "$folder"
zip_folder "$build" "$name" "$name.zip"
echo "Made $build/$name.zip:"
(cd "$folder" && find . -type f | sort | while read -r file; do
    printf '  %-24s %9d bytes\n' "${file#./}" "$(stat -c %s "$file")"
done)

[[ $run_tests -eq 1 ]] || exit 0
ctest --test-dir "$build" --output-on-failure -L web
