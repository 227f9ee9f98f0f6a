#!/usr/bin/env bash
# Builds every download a school can be given into build/release/: the Debian package, the Windows
# Installer package, the Windows zip and the browser zip, with a SHA256SUMS file (`sha256sum -c
# SHA256SUMS` checks them). Each is made by its own script, from a work tree without uncommitted
# changes, so that a release is one commit; and each is the same file, byte for byte, whoever
# builds that commit again, so the checksums name the commit (scripts/reproducible.sh: every file
# carries the commit's time).
#
#   scripts/release.sh           the downloads, with the quick checks: the Debian package's files
#                                and lintian (package.sh --lint); the Windows and browser builds
#                                without their tests
#   scripts/release.sh --check   the same, with every check as CI runs it: the Debian package
#                                installed into a clean Debian 12 (package.sh --check), the suite,
#                                the window and the installer under wine, the browser's tests
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
    "") ;;
    --check) check=1 ;;
    *)
        echo "usage: $0 [--check]" >&2
        exit 2
        ;;
esac

# A release is a commit: every file of it is built from what that commit holds.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    if [[ -n "$(git status --porcelain)" ]]; then
        echo "The work tree has changes that are not committed; commit them, or set them aside, first:" >&2
        git status --short >&2
        exit 1
    fi
    commit=$(git rev-parse HEAD)
else
    commit="(not a git work tree)"
fi
source scripts/reproducible.sh
source scripts/project_version.sh

if [[ $check -eq 1 ]]; then
    scripts/package.sh --check
    scripts/windows.sh
    scripts/web.sh
else
    scripts/package.sh --lint
    scripts/windows.sh --no-test
    scripts/web.sh --no-test
fi

# The project's one version number, as each build read it.
version=$(project_version build/package/tree)
for build in build/windows build/web; do
    [[ $(project_version "$build") == "$version" ]] ||
        { echo "$build was built as version $(project_version "$build"), not $version" >&2; exit 1; }
done

downloads=("build/package/vexlore_${version}_$(dpkg --print-architecture).deb"
           "build/windows/Vexlore-$version-win64.msi"
           "build/windows/Vexlore-$version-win64.zip"
           "build/web/Vexlore-$version-web.zip")

release=build/release
rm -rf "$release"
mkdir -p "$release"
for file in "${downloads[@]}"; do
    [[ -f $file ]] || { echo "$file was not made" >&2; exit 1; }
    cp "$file" "$release/"
done
# In byte order of the names, whatever the locale's.
(cd "$release" && export LC_ALL=C && sha256sum -- * >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)

echo "Release $version of commit $commit, its files dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC'), in $release/:"
for file in "$release"/*; do
    printf "  %-36s %10d bytes\n" "${file##*/}" "$(stat -c %s "$file")"
done
