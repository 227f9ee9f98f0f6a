#!/usr/bin/env bash
# Builds the Debian package twice from one commit, as two people would who each clone it: two
# copies of the sources in folders of different names, each a git repository holding the same
# commit, each built by packaging/make_deb.sh, the first in build/package inside its copy, the
# second in a folder of another name outside it, its files checked out at another time and with
# other permissions. The two packages must be the same bytes; each entry of the package must carry
# the commit's time; and neither the package nor the program as built, debug information
# included, may hold the path of a copy or of a build folder.
#   reproducible_package_test.sh <source-folder>
set -uo pipefail
source_dir=$(cd "$1" && pwd)
for tool in git cpack dpkg-buildflags dpkg-shlibdeps dpkg-deb file; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each build takes its time from its commit.
unset SOURCE_DATE_EPOCH

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The sources as they are in the folder, committed or not, without what the builds made.
sources() {
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
             tar --null --ignore-failed-read -T - -cf - 2>/dev/null)
    else
        tar -C "$source_dir" --exclude=./build -cf - .
    fi
}
commit_date="2026-06-01 12:00:00 +0000"
# commit COPY: makes COPY a git repository whose one commit holds everything in it, at commit_date.
commit() {
    git -C "$1" init -q &&
        git -C "$1" add -A &&
        GIT_AUTHOR_DATE=$commit_date GIT_COMMITTER_DATE=$commit_date \
            git -C "$1" -c user.name=test -c user.email=test@example.org commit -qm "the release"
}

first=$work/clone
second=$work/another-clone-in-a-longer-folder/vexlore
mkdir -p "$first" "$second"
sources | tar -C "$first" -xf - || { echo "FAIL: cannot copy $source_dir"; exit 1; }
# The second checkout: the files' times are the time of the copy, their permissions the umask's.
sources | (umask 027 && tar -C "$second" --no-same-permissions -m -xf -) || exit 1
commit "$first" >/dev/null && commit "$second" >/dev/null || { echo "FAIL: cannot commit the copies"; exit 1; }
[[ $(git -C "$first" rev-parse HEAD) == $(git -C "$second" rev-parse HEAD) ]] ||
    { echo "FAIL: the two copies hold different commits"; exit 1; }

first_build=$first/build/package
second_build=$work/elsewhere/deb
"$first/packaging/make_deb.sh" "$first_build" >"$work/first.log" 2>&1 ||
    { cat "$work/first.log"; echo "FAIL: the first build failed"; exit 1; }
(umask 077 && "$second/packaging/make_deb.sh" "$second_build") >"$work/second.log" 2>&1 ||
    { cat "$work/second.log"; echo "FAIL: the second build failed"; exit 1; }
first_deb=$(ls "$first_build"/vexlore_*.deb)
second_deb=$(ls "$second_build"/vexlore_*.deb)

if ! cmp -s "$first_deb" "$second_deb"; then
    fail "the two builds of one commit gave different packages"
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$first_deb" "$second_deb" | head -n 150
    else
        for deb in "$first_deb" "$second_deb"; do
            (cd "$(dirname "$deb")" && ar tv "${deb##*/}" && dpkg-deb --fsys-tarfile "${deb##*/}" | tar -tv --full-time)
        done >"$work/listings"
        cat "$work/listings"
    fi
fi

# Every entry of the package's file tree at the commit's time.
expected_time=$(TZ=UTC0 date -d "$commit_date" '+%F %T')
dpkg-deb --fsys-tarfile "$first_deb" | TZ=UTC0 tar -tv --full-time >"$work/entries" ||
    fail "the package's file tree cannot be read"
other_times=$(awk -v time="$expected_time" '$4 " " $5 != time' "$work/entries")
[[ -z "$other_times" ]] || fail "entries not at the commit's time ($expected_time): $(head -n 5 <<<"$other_times")"
grep -q ' \./usr/lib/vexlore/vexlore$' "$work/entries" || fail "the package holds no program: $(head -n 20 "$work/entries")"

# No path of the copies or of the build folders (all under $work), nor of the sources copied.
dpkg-deb -x "$first_deb" "$work/unpacked"
for place in "$work" "$source_dir"; do
    found=$(grep -rlF -- "$place" "$work/unpacked" "$first_build/tree/vexlore" "$second_build/tree/vexlore")
    [[ -z "$found" ]] || fail "$place is written in: $found"
done

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "PASS: two builds of one commit in other folders gave the same package, $(sha256sum "$first_deb" | cut -c1-16)..."
