#!/usr/bin/env bash
# Builds the Debian package of Vexlore: a Release build in build/package/tree, with Debian's
# compiler flags, packed by CPack into build/package/vexlore_<version>_<arch>.deb.
#
#   scripts/package.sh           the package only
#   scripts/package.sh --lint    then checks it: its layout, desktop-file-validate, appstreamcli
#                                and lintian (packaging/check_installed.sh)
#   scripts/package.sh --check   the same checks, then installs it with apt into a clean Debian 12
#                                root and starts the program there under Xvfb
#                                (packaging/test_in_debian.sh; needs root)
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    "" | --lint | --check) ;;
    *)
        echo "usage: $0 [--lint | --check]" >&2
        exit 2
        ;;
esac

scripts/install-deps.sh --package
# Debian's compiler and linker flags, with every hardening option.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
out=build/package
tree=$out/tree
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLORE_BUILD_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib \
      "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$tree"
rm -f "$out"/vexlore_*.deb
cpack --config "$tree/CPackConfig.cmake" -B "$PWD/$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/vexlore_*.deb)
echo "Package: $deb"

[[ -z "${1:-}" ]] && exit 0
packaging/check_installed.sh --deb "$deb"
[[ "$1" == --lint ]] && exit 0
packaging/test_in_debian.sh "$deb"
