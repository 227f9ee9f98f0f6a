#!/usr/bin/env bash
# Runs the project's scripts as a new user would on a fresh Debian 12 machine, to prove that their
# install lists are complete: clones this repository's committed HEAD into a throw-away copy of the
# clean Debian 12 root that `scripts/package.sh --check` uses (packaging/debian12_root.sh) and runs
# there, as root, one after another:
#
#   test      scripts/test.sh
#   run       scripts/run.sh, until its window "MDIForm1 - [Welcome]" is mapped
#   package   scripts/package.sh
#   windows   scripts/windows.sh (the Qt for Windows is mounted read-only beside the clone)
#   web       scripts/web.sh (the Qt for WebAssembly likewise)
#   bench     scripts/bench.sh --quick
#
# then prints each one's result and wall time, and ends with status 1 if any failed.
#
#   scripts/fresh_check.sh [--alone] [STEP...]
#
# STEPs run in the order above, all of them when none is named. The first starts on the bare
# clean root; each next one starts from what the one before left, as when a user runs them one
# after another, or, with --alone, on a bare copy of its own (which proves each list alone).
# Each step's output goes to build/fresh-check/STEP.log.
#
# The copy shares the host's /tmp: it shares the host's network too, so its X displays and the
# host's must be numbered from the same lock files in /tmp. scripts/run.sh gets its display from
# an Xvfb started outside the copy, as a desktop session would give it, so nothing that it does
# not install itself is in the copy. Needs root (uses sudo otherwise), debootstrap and a Debian
# mirror (the one in this machine's apt sources, or VEXLORE_DEBIAN_MIRROR).
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)

all_steps=(test run package windows web bench)
declare -A commands=([test]="scripts/test.sh" [run]="scripts/run.sh" [package]="scripts/package.sh"
                     [windows]="scripts/windows.sh" [web]="scripts/web.sh" [bench]="scripts/bench.sh --quick")
usage() {
    echo "usage: $0 [--alone] [${all_steps[*]}]..." >&2
    exit 2
}
alone=0
declare -A chosen=()
for argument in "$@"; do
    case "$argument" in
        --alone) alone=1 ;;
        *) [[ -n "${commands[$argument]:-}" ]] || usage; chosen[$argument]=1 ;;
    esac
done
steps=()
for step in "${all_steps[@]}"; do
    [[ ${#chosen[@]} -eq 0 || -n "${chosen[$step]:-}" ]] && steps+=("$step")
done

# debootstrap, chroot and the mounts need root.
[[ $(id -u) -ne 0 ]] && exec sudo "$0" "$@"
# shellcheck source=packaging/debian12_root.sh
source "$source/packaging/debian12_root.sh"
cache=$source/build/debian12
# A folder of this run's own (the process id stays the same across the exec below), so that
# checks of other steps can run at the same time.
copy=$cache/fresh.$$
root=$copy/root
logs=$source/build/fresh-check
qt=$(realpath -m "${VEXLORE_QT_MINGW:-$source/../shared/qt6-mingw}")
qt_wasm=$(realpath -m "${VEXLORE_QT_WASM:-$source/../shared/qt6.8-wasm}")

if [[ -z "${VEXLORE_IN_NAMESPACE:-}" ]]; then
    "$source/scripts/install-deps.sh" --fresh
    if [[ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]]; then
        echo "Note: changes not committed are not checked; the clone holds HEAD only." >&2
    fi
    make_debian12_base "$cache"
    VEXLORE_IN_NAMESPACE=1 exec unshare --mount --propagation private -- "$0" "$@"
fi

# From here on, mounts are this process's own and vanish with it.
display_server=
finish() {
    [[ -z $display_server ]] || kill "$display_server" 2>/dev/null || true
    unmount_debian12_copy "$cache" "$copy"
    rmdir "$copy/root" "$copy" 2>/dev/null || true
}
trap finish EXIT
mkdir -p "$logs"
commit=$(git -C "$source" rev-parse HEAD)

# new_copy: a bare copy of the clean root, with the clone in /work/vexlore and the Qt for Windows
# and for WebAssembly in /work/shared/qt6-mingw and qt6.8-wasm beside it, as scripts/windows.sh and
# scripts/web.sh expect them.
new_copy() {
    unmount_debian12_copy "$cache" "$copy"
    mount_debian12_copy "$cache" "$copy"
    mount --bind /tmp "$root/tmp"
    git clone --quiet "$source" "$root/work/vexlore"
    git -C "$root/work/vexlore" checkout --quiet --detach "$commit"
    local folder kind name
    for kind in mingw wasm; do
        folder=$qt
        [[ $kind == wasm ]] && folder=$qt_wasm
        [[ -d $folder ]] || continue
        name=qt6-$kind
        [[ $kind == wasm ]] && name=qt6.8-wasm
        mkdir -p "$root/work/shared/$name"
        mount --bind "$folder" "$root/work/shared/$name"
        mount -o remount,bind,ro "$root/work/shared/$name"
    done
}

# in_copy ARG...: runs the command in the clone's folder in the copy, as root, in a login's
# environment.
in_copy() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
}

# run_until_mapped LOG: runs scripts/run.sh in the copy on a display of its own and succeeds once
# the program's main window is mapped there (the program is then ended); fails if run.sh ends first.
run_until_mapped() {
    local log=$1 number pid
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$logs/display" 2>"$logs/Xvfb.log" &
    display_server=$!
    for _ in $(seq 100); do
        [[ -s $logs/display ]] && break
        sleep 0.1
    done
    number=$(cat "$logs/display")
    in_copy DISPLAY=":$number" /bin/bash -c 'cd /work/vexlore && exec scripts/run.sh' >"$log" 2>&1 &
    pid=$!
    local status=1
    while kill -0 "$pid" 2>/dev/null; do
        if DISPLAY=":$number" xdotool search --onlyvisible --name '^MDIForm1 - \[Welcome\]$' >/dev/null 2>&1; then
            echo "The window 'MDIForm1 - [Welcome]' is mapped." >>"$log"
            status=0
            break
        fi
        sleep 0.5
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$display_server" 2>/dev/null || true
    wait "$display_server" 2>/dev/null || true
    display_server=
    return $status
}

declare -A results=() times=() test_folders=([test]=test [windows]=windows [web]=web)
failed=0
for step in "${steps[@]}"; do
    if [[ $alone -eq 1 || $step == "${steps[0]}" ]]; then
        echo "A bare copy of the clean Debian 12 root, with a clone of $commit..."
        new_copy
    fi
    log=$logs/$step.log
    echo "$(date -u +%H:%M:%S) ${commands[$step]} (output in ${log#"$source"/})..."
    started=$SECONDS
    if [[ $step == run ]]; then
        run_until_mapped "$log" && status=0 || status=$?
    else
        in_copy /bin/bash -c "cd /work/vexlore && ${commands[$step]}" >"$log" 2>&1 </dev/null && status=0 || status=$?
    fi
    times[$step]=$((SECONDS - started))
    # A test whose tool is missing is skipped, which ctest does not count as a failure: here it is
    # one, of the step's install list.
    results_log=$root/work/vexlore/build/${test_folders[$step]:-none}/Testing/Temporary/LastTest.log
    if [[ -f $results_log ]] && grep -q 'SKIPPED: .* is not installed' "$results_log"; then
        grep -h 'SKIPPED: .* is not installed' "$results_log" | sort -u | tee -a "$log"
        status=1
    fi
    if [[ $status -eq 0 ]]; then
        results[$step]=pass
    else
        results[$step]=FAIL
        failed=1
        tail -n 30 "$log" | sed 's/^/    /'
    fi
    echo "    ${results[$step]} in ${times[$step]} s"
done

echo
echo "Fresh Debian 12, clone of $commit$([[ $alone -eq 1 ]] && echo ", each step on a bare copy"):"
printf '%-26s %-6s %s\n' script result "wall time"
for step in "${steps[@]}"; do
    printf '%-26s %-6s %d min %02d s\n' "${commands[$step]}" "${results[$step]}" \
        $((times[$step] / 60)) $((times[$step] % 60))
done
exit $failed
