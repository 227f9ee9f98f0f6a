# shellcheck shell=bash
# Sourced by tools/build-qt-wasm.sh and tools/build-qt-mingw.sh: fetches Debian's source of
# qt6-base, of the version of this machine's qt6-base-dev (whose moc, rcc and uic the built Qt
# uses), into the current folder and unpacks it. The machine's apt sources need no deb-src line:
# the source index comes from the same Debian archive, into a folder of its own.

# fetch_qt_source: leaves qtbase-everywhere-src-<version>/ in the current folder.
fetch_qt_source() {
    local version upstream src lists
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    upstream=${version%%+*}
    src=qtbase-everywhere-src-$upstream
    [[ -d $src ]] && return 0
    # shellcheck source=../packaging/debian12_root.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../packaging/debian12_root.sh"
    debian_mirrors
    lists=$PWD/apt-source
    mkdir -p "$lists/parts" "$lists/lists/partial"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$debian_mirror" "$debian12_suite" >"$lists/parts/debian-source.sources"
    local apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$lists/parts"
                       -o "Dir::State::Lists=$lists/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
    apt-get "${apt_options[@]}" update -qq
    apt-get "${apt_options[@]}" source --download-only "qt6-base=$version"
    tar xf "qt6-base_${version%-*}.orig.tar.xz"
}
