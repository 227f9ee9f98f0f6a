#!/usr/bin/env bash
# Builds the Debian package of the clone this script is in: a Release build with Debian's compiler
# and hardening flags in <folder>/tree, packed by CPack into <folder>/vexlore_<version>_<arch>.deb.
# Needs what `scripts/install-deps.sh --package` installs (dpkg-dev); scripts/package.sh runs it
# with build/package as the folder.
#   make_deb.sh <folder>
# The same commit gives the same package, byte for byte, whatever the folders' names and whenever
# it is built (scripts/reproducible.sh): each of its files and folders carries the commit's time,
# CPack's archives are sorted and owned by root, and the program holds no path of the build.
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 <folder>" >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
source scripts/reproducible.sh

# Debian's compiler and linker flags, with every hardening option.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
tree=$out/tree
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLORE_BUILD_TESTS=OFF \
      -DVEXLORE_REPRODUCIBLE=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib \
      "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$tree"
rm -f "$out"/vexlore_*.deb
# CPack gives every entry of the package's archives the time SOURCE_DATE_EPOCH, and its gzip
# streams no time at all.
cpack --config "$tree/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
