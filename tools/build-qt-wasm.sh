#!/usr/bin/env bash
# Builds Qt 6.8.2 (qtbase: Core, Gui, Widgets and the OpenGL modules the browser platform plugin
# needs) for WebAssembly from Debian 13's own qt6-base source, with Debian 13's emscripten 3.1.69
# (Qt 6.8 asks for 3.1.56 and only warns) and the host tools of Debian 13's qt6-base-dev (the same
# version). Static, no threads, no asyncify. Runs on a Debian 12 host as root: it makes a Debian 13
# root with debootstrap from the host's Debian mirror and builds inside it. About 5 minutes on 15
# busy cores; expect 40-60 on two. scripts/qt_folder.sh runs it when no Qt for WebAssembly is given.
# Usage: build-qt-wasm.sh OUTPUT_DIR [WORK_DIR]
#   OUTPUT_DIR receives the Qt folder; WORK_DIR (default: a new temporary folder) keeps the Debian 13
#   root, the source and the build, and can be reused.
set -euo pipefail
[[ $(id -u) -eq 0 ]] || { echo "needs root (debootstrap, chroot)" >&2; exit 2; }
out=$(readlink -m "${1:?output folder}"); work=$(readlink -m "${2:-$(mktemp -d)}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
root=$work/debian13
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
if [[ ! -f $root/.made ]]; then
    debootstrap --variant=minbase trixie "$root" "$mirror"
    printf 'deb %s trixie main\ndeb-src %s trixie main\n' "$mirror" "$mirror" > "$root/etc/apt/sources.list"
    touch "$root/.made"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
for m in proc sys dev; do mountpoint -q "$root/$m" || mount --bind "/$m" "$root/$m"; done
trap 'for m in dev sys proc; do umount "$root/$m" 2>/dev/null || true; done' EXIT
cat > "$root/build-qt.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive NODE_PATH=/usr/share/nodejs
apt-get update -qq
apt-get install -y -qq --no-install-recommends ca-certificates dpkg-dev emscripten qt6-base-dev \
    qt6-base-dev-tools cmake ninja-build ttf-bitstream-vera fonts-dejavu-core xz-utils python3 >/dev/null
mkdir -p /qt && cd /qt
src=qtbase-everywhere-src-6.8.2
if [[ ! -d $src ]]; then
    apt-get source --download-only qt6-base=6.8.2+dfsg-9+deb13u2
    tar xf qt6-base_6.8.2+dfsg.orig.tar.xz
fi
# Debian's source may lack fonts the browser plugin embeds.
cp -n /usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf "$src/src/3rdparty/wasm/" || true
cp -n /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "$src/src/3rdparty/wasm/" || true
# Qt's build looks for an "emsdk" layout; point one at Debian's emscripten.
mkdir -p emsdk/upstream/emscripten
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > emsdk/.emscripten
ln -sfn /usr/bin/emcc emsdk/upstream/emscripten/emcc
ln -sfn /usr/share/emscripten/cmake emsdk/upstream/emscripten/cmake
export EMSDK=/qt/emsdk EMSCRIPTEN=/usr/share/emscripten
cmake -S "$src" -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX=/opt/qt6.8-wasm -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_thread=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
cmake --build build --parallel "${VEXLORE_JOBS:-$(nproc)}"
rm -rf /opt/qt6.8-wasm && cmake --install build
# A program's own build needs an "emsdk" folder too (Qt's CMake reads $EMSDK/.emscripten at every
# finalize): keep one inside the output, pointing at Debian's emscripten.
mkdir -p /opt/qt6.8-wasm/emsdk/upstream/emscripten
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > /opt/qt6.8-wasm/emsdk/.emscripten
printf '#!/bin/sh\n# Stand-in for an emsdk emcc: Debian'"'"'s emscripten.\nexec /usr/bin/emcc "$@"\n' \
    > /opt/qt6.8-wasm/emsdk/upstream/emscripten/emcc
chmod +x /opt/qt6.8-wasm/emsdk/upstream/emscripten/emcc
# The installed text files name the build folder: write a neutral one instead.
grep -rlIE '/qt/(build|emsdk|qtbase-everywhere)' /opt/qt6.8-wasm | while read -r f; do
    perl -pi -e 's#/qt/(build|emsdk|qtbase-everywhere)#/opt/qtwasm-work/$1#g' "$f"
done
INNER
chmod +x "$root/build-qt.sh"
chroot "$root" /build-qt.sh
rm -rf "$out" && mkdir -p "$(dirname "$out")" && cp -a "$root/opt/qt6.8-wasm" "$out"
echo "Qt 6.8.2 for WebAssembly in $out"
