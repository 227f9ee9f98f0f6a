#!/usr/bin/env bash
# Installs a Vexlore package with apt into a clean Debian 12 root and starts the program there, as
# its two menu entries do, under Xvfb with a window manager, in an English environment: the window
# must come up titled "MDIForm1 - [Welcome]", and the French entry's "MDIForm1 - [Bienvenue]".
# This shows that the package's dependencies are complete. The screenshots are kept beside the
# package (installed-<entry>.png).
#
#   packaging/test_in_debian.sh <file.deb>
#
# Needs root (uses sudo otherwise), debootstrap and the network path to a Debian mirror: the one in
# this machine's apt sources, or VEXLORE_DEBIAN_MIRROR. The clean root is made once with
# debootstrap and kept in build/debian12/base (packaging/debian12_root.sh); each run installs into
# a throw-away overlay over it, in a mount namespace of its own, so nothing is left mounted and the
# base stays clean. Downloaded packages are kept in build/debian12/archives.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)

# Called back under Xvfb: runs the command as an ordinary user inside the root, on the root's
# PATH, on the X display of the caller.
if [[ "${1:-}" == --start-in-root ]]; then
    root=$2
    cp "$XAUTHORITY" "$root/tmp/xauthority"
    chmod 644 "$root/tmp/xauthority"
    exec chroot --userspec=65534:65534 "$root" /usr/bin/env -i \
        PATH=/usr/local/bin:/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        XAUTHORITY=/tmp/xauthority /bin/sh -c "exec $3"
fi

if [[ $# -ne 1 || ! -f $1 ]]; then
    echo "usage: $0 <file.deb>" >&2
    exit 2
fi
deb=$(realpath "$1")
cache=$source/build/debian12
root=$cache/install/root

# debootstrap, chroot and the mounts need root.
[[ $(id -u) -ne 0 ]] && exec sudo "$0" "$@"
# shellcheck source=packaging/debian12_root.sh
source "$source/packaging/debian12_root.sh"

if [[ -z "${VEXLORE_IN_NAMESPACE:-}" ]]; then
    make_debian12_base "$cache"
    VEXLORE_IN_NAMESPACE=1 exec unshare --mount --propagation private -- "$0" "$@"
fi

# From here on, mounts are this process's own and vanish with it; the installed files go at the end.
trap 'unmount_debian12_copy "$cache" "$cache/install"' EXIT
mount_debian12_copy "$cache" "$cache/install"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp "$deb" "$root/tmp/"

in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"
}

echo "Installing ${deb##*/} with apt (its Depends only, no Recommends)..."
started=$SECONDS
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends "/tmp/${deb##*/}" >"$cache/apt.log" 2>&1 ||
    { tail -n 30 "$cache/apt.log"; exit 1; }
echo "apt installed $(grep -c '^Setting up ' "$cache/apt.log") packages in $((SECONDS - started)) s"

# Fonts: the family Qt asks for its menus and buttons ("Sans Serif") and the two the windows
# name must each find a proportional face. With no sans-serif face fontconfig falls back to
# Liberation Mono (the spacing 100 of a fixed-width face), and the menus come out monospaced.
for family in "Sans Serif" "Liberation Sans" "Liberation Serif"; do
    face=$(in_root fc-match -f '%{family[0]} %{spacing}' "$family")
    if [[ $face == *" "100 ]]; then
        echo "FAIL: the font family '$family' comes out as the fixed-width ${face% *}"
        exit 1
    fi
done

# The command of each installed menu entry, in the root's English environment: Vexlore in the
# desktop's language, and the French entry's in French. A screenshot of each window is kept beside
# the package.
entries=$(in_root dpkg -L vexlore | grep '^/usr/share/applications/.*\.desktop$')
[[ $(wc -l <<<"$entries") -eq 2 ]] || { echo "FAIL: expected two menu entries, found: $entries"; exit 1; }
for desktop in $entries; do
    command=$(sed -n 's/^Exec=//p' "$root$desktop")
    title='MDIForm1 - [Welcome]'
    [[ $desktop == *.french.desktop ]] && title='MDIForm1 - [Bienvenue]'
    shot=$(dirname "$deb")/installed-$(basename "$desktop" .desktop).png
    echo "Starting '$command' (from $desktop) in the root under Xvfb..."
    "$source/tests/real_window_test.sh" --title "$title" --screenshot "$shot" "$0" --start-in-root "$root" "$command"
done
