#!/usr/bin/env bash
# Runs scripts/release.sh in a scratch git repository whose build scripts are stand-ins that make
# small files where the real ones put their downloads: the release holds the .deb, the .msi, the
# Windows zip and the browser zip, with SHA256SUMS that `sha256sum -c` accepts; every build is
# given the commit's time as SOURCE_DATE_EPOCH; a work tree with uncommitted changes, or builds of
# two versions, are refused; --check asks each build for its full checks.
#   release_test.sh <source-folder>
set -uo pipefail
source_dir=$(cd "$1" && pwd)
for tool in git dpkg sha256sum; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The time the builds are given is the commit's, unless the caller sets one.
unset SOURCE_DATE_EPOCH

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

repo=$work/repo
mkdir -p "$repo/scripts"
cp "$source_dir/scripts/release.sh" "$source_dir/scripts/reproducible.sh" "$source_dir/scripts/project_version.sh" \
   "$repo/scripts/"
# stand_in NAME BUILD-FOLDER FILE...: a build script that records its arguments and makes the files
# in the build folder, with the version in the folder's CMakeCache.txt (VERSION, 1.2.3 by default).
stand_in() {
    local name=$1 build=$2
    shift 2
    {
        echo '#!/usr/bin/env bash'
        echo 'cd "$(dirname "$0")/.."'
        echo "echo \"$name \$*\" >>build/calls"
        echo "echo \"\$SOURCE_DATE_EPOCH\" >>build/times"
        echo "mkdir -p $build"
        echo "echo \"CMAKE_PROJECT_VERSION:STATIC=\${VERSION:-1.2.3}\" >$build/CMakeCache.txt"
        for file in "$@"; do echo "echo '$name' >$build/$file"; done
    } >"$repo/scripts/$name"
    chmod +x "$repo/scripts/$name"
}
stand_in package.sh build/package/tree ../vexlore_1.2.3_"$(dpkg --print-architecture)".deb
stand_in windows.sh build/windows Vexlore-1.2.3-win64.msi Vexlore-1.2.3-win64.zip
stand_in web.sh build/web Vexlore-1.2.3-web.zip
echo build/ >"$repo/.gitignore"
git -C "$repo" init -q
git -C "$repo" add .
GIT_COMMITTER_DATE="2026-12-01 10:00:00 +0000" \
    git -C "$repo" -c user.name=test -c user.email=test@example.org commit -qm "the release" || exit 1

# release EXPECTED-STATUS [ARGUMENT...]: runs the release script; the release folder's files.
release() {
    local expected=$1 status=0
    shift
    rm -rf "$repo/build"
    mkdir -p "$repo/build"
    "$repo/scripts/release.sh" "$@" >"$work/log" 2>&1 || status=$?
    [[ $status -eq $expected ]] || { fail "release.sh $*: exit status $status, expected $expected"; cat "$work/log"; }
}
listing() { (cd "$repo/build/release" 2>/dev/null && ls | tr '\n' ' '); }
sums_check() {
    (cd "$repo/build/release" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check"
}

arch=$(dpkg --print-architecture)
downloads="SHA256SUMS Vexlore-1.2.3-web.zip Vexlore-1.2.3-win64.msi Vexlore-1.2.3-win64.zip vexlore_1.2.3_$arch.deb "
release 0
[[ $(listing) == "$downloads" ]] || fail "the release holds: $(listing)"
sums_check
commit_time=$(date -d "2026-12-01 10:00:00 +0000" +%s)
[[ $(sort -u "$repo/build/times") == "$commit_time" ]] ||
    fail "the builds were given the times $(sort -u "$repo/build/times" | tr '\n' ' '), not the commit's, $commit_time"
grep -q "dated 2026-12-01 10:00:00 UTC" "$work/log" || fail "the release does not give its files' date: $(cat "$work/log")"
[[ $(cat "$repo/build/calls") == $'package.sh --lint\nwindows.sh --no-test\nweb.sh --no-test' ]] ||
    fail "the builds were asked: $(cat "$repo/build/calls")"

release 0 --check
[[ $(listing) == "$downloads" ]] || fail "with --check the release holds: $(listing)"
sums_check
[[ $(cat "$repo/build/calls") == $'package.sh --check\nwindows.sh \nweb.sh ' ]] ||
    fail "the builds were asked, with --check: $(cat "$repo/build/calls")"

echo changed >>"$repo/scripts/web.sh"
release 1
grep -q "changes that are not committed" "$work/log" || fail "a changed work tree was not refused: $(cat "$work/log")"
git -C "$repo" checkout -q scripts/web.sh

# The browser build of another version than the packages'.
sed -i 's/${VERSION:-1.2.3}/2.0.0/' "$repo/scripts/web.sh"
git -C "$repo" -c user.name=test -c user.email=test@example.org commit -qam "another version"
release 1
grep -q "build/web was built as version 2.0.0, not 1.2.3" "$work/log" || fail "two versions were not refused: $(cat "$work/log")"

release 2 --bogus

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "PASS"
