#!/usr/bin/env bash
# Builds the Debian package of Vexlore: a Release build in build/package/tree, with Debian's
# compiler flags, packed by CPack into build/package/vexlore_<version>_<arch>.deb
# (packaging/make_deb.sh), the same bytes each time the same commit is built.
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
packaging/make_deb.sh build/package
deb=$(ls build/package/vexlore_*.deb)
echo "Package: $deb"

[[ -z "${1:-}" ]] && exit 0
packaging/check_installed.sh --deb "$deb"
[[ "$1" == --lint ]] && exit 0
packaging/test_in_debian.sh "$deb"
