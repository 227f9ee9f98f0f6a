#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase: Core, Gui, Widgets, and the OpenGL modules the browser platform plugin
# needs) for WebAssembly with Debian 12's emscripten 3.1.6 (Qt asks for 3.1.14 and only warns), from
# Debian's own qt6-base source, with the host tools of Debian's qt6-base-dev (the same version).
# Static, no threads. No asyncify by default: a program opens its boxes with open() and goes on in
# their finished() signal (a nested exec() cannot run in the browser); ASYNCIFY=1 turns it on.
# About 25 minutes on two idle cores. scripts/web.sh runs it when no Qt for WebAssembly is given.
# Usage: [ASYNCIFY=1] build-qt-wasm.sh OUTPUT_DIR [WORK_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(readlink -f "${1:?output folder}"); work=$(readlink -f "${2:-$(mktemp -d)}")
mkdir -p "$work"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
"${sudo[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev emscripten qt6-base-dev qt6-base-dev-tools \
    cmake ninja-build ttf-bitstream-vera fonts-dejavu-core >/dev/null
# Node from outside Debian may not search Debian's node modules, which emcc's optimizer needs.
export NODE_PATH=/usr/share/nodejs
cd "$work"
# shellcheck source=qt_source.sh
source "$here/qt_source.sh"
fetch_qt_source
src=$(echo qtbase-everywhere-src-*)
# Debian's source keeps only DejaVuSans.ttf of the fonts the browser plugin embeds.
cp -n /usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf "$src/src/3rdparty/wasm/"
cp -n /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "$src/src/3rdparty/wasm/"
# Qt's build looks for an "emsdk" layout; point one at Debian's emscripten.
mkdir -p emsdk/upstream/emscripten
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > emsdk/.emscripten
ln -sfn /usr/bin/emcc emsdk/upstream/emscripten/emcc
ln -sfn /usr/share/emscripten/cmake emsdk/upstream/emscripten/cmake
export EMSDK=$work/emsdk EMSCRIPTEN=/usr/share/emscripten
cmake -S "$src" -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten ${ASYNCIFY:+-DQT_QMAKE_DEVICE_OPTIONS="QT_EMSCRIPTEN_ASYNCIFY=1"} \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$out" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_thread=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
cmake --build build --parallel "$(nproc)"
cmake --install build
# A program's own build needs an "emsdk" folder too (Qt's CMake reads $EMSDK/.emscripten at every
# finalize): keep one inside the output, pointing at Debian's emscripten.
# (A program passes -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake.)
mkdir -p "$out/emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$out/emsdk/.emscripten"
printf '#!/bin/sh\n# Stand-in for an emsdk emcc: Debian'"'"'s emscripten.\nexec /usr/bin/emcc "$@"\n' > "$out/emsdk/upstream/emscripten/emcc"
chmod +x "$out/emsdk/upstream/emscripten/emcc"
# The installed text files name the build folders: write neutral ones instead (binaries keep theirs).
grep -rlIF -e "$out" -e "$work" "$out" | while read -r f; do
    OUT=$out WORK=$work perl -pi -e 's#\Q$ENV{OUT}\E#/opt/qt6-wasm#g; s#\Q$ENV{WORK}\E#/opt/qtwasm-work#g' "$f"
done
