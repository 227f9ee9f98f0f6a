# Sourced by the scripts that make the downloads (package.sh, windows.sh, web.sh, release.sh), from
# the top of the clone: the same commit, built again anywhere, gives the same bytes.
#
# SOURCE_DATE_EPOCH, exported, is the one time the downloads' files carry (the .deb's entries,
# the zips' entries, the Windows Installer package's dates): the commit's time, from git; a tree
# that is not a git work tree of its own (a source archive) takes the date of the release, that of
# packaging/changelog.in's entry. A SOURCE_DATE_EPOCH already set is kept, as a distribution's
# build sets it. A umask of 022 gives the files the build lays out the same permissions
# everywhere.

umask 022

if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    if [[ "$(git rev-parse --show-toplevel 2>/dev/null)" == "$(pwd -P)" ]]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(date -d "$(sed -n '/^ -- /{s/^ -- .*  //p;q}' packaging/changelog.in)" +%s)
    fi
fi
if [[ ! $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]]; then
    echo "SOURCE_DATE_EPOCH is '$SOURCE_DATE_EPOCH', not a time in seconds since 1970" >&2
    exit 1
fi
export SOURCE_DATE_EPOCH

# settle_folder FOLDER: every file and folder in FOLDER, and FOLDER itself, takes the time
# SOURCE_DATE_EPOCH and the permissions rw-r--r-- (files) or rwxr-xr-x (folders), whatever the
# checkout, the copies and the umask gave them.
settle_folder() {
    find "$1" -type d -exec chmod 0755 {} +
    find "$1" -type f -exec chmod 0644 {} +
    find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# zip_folder PARENT NAME ZIP: zips the folder PARENT/NAME, settled first, as ZIP (a path from
# PARENT, or absolute), its entries under NAME/ in byte order of their paths, with no owner and no
# time of their own (zip -X), the time in the entries written as UTC.
zip_folder() {
    settle_folder "$1/$2"
    (cd "$1" && rm -f "$3" && find "$2" | LC_ALL=C sort | TZ=UTC0 zip -X -q -@ "$3")
}
