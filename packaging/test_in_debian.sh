#!/usr/bin/env bash
# Installs a Vexlore package with apt into a clean Debian 12 root and starts the program there, as
# its menu entry does, under Xvfb: the window must come up titled "MDIForm1 - [Welcome]". This
# shows that the package's dependencies are complete.
#
#   packaging/test_in_debian.sh <file.deb>
#
# Needs root (uses sudo otherwise), debootstrap and the network path to the Debian mirror
# (VEXLORE_DEBIAN_MIRROR, default http://deb.debian.org/debian). The clean root is made once with debootstrap and kept in
# build/debian12/base; each run installs into a throw-away overlay over it, in a mount namespace
# of its own, so nothing is left mounted and the base stays clean. Downloaded packages are kept
# in build/debian12/archives.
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
mirror=${VEXLORE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
suite=bookworm
root=$cache/root

# debootstrap, chroot and the mounts need root.
[[ $(id -u) -ne 0 ]] && exec sudo "$0" "$@"

if [[ -z "${VEXLORE_IN_NAMESPACE:-}" ]]; then
    if [[ ! -d $cache/base ]]; then
        echo "Making a clean Debian 12 root with debootstrap in $cache/base (a few minutes, once)..."
        started=$SECONDS
        rm -rf "$cache/base.new"
        mkdir -p "$cache"
        debootstrap --variant=minbase "$suite" "$cache/base.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
            { tail -n 20 "$cache/debootstrap.log"; exit 1; }
        printf 'deb %s %s main\n' "$mirror" "$suite" "$mirror" "$suite-updates" >"$cache/base.new/etc/apt/sources.list"
        printf 'deb %s %s-security main\n' "${mirror%/debian}/debian-security" "$suite" >>"$cache/base.new/etc/apt/sources.list"
        # No service starts inside the root.
        printf '#!/bin/sh\nexit 101\n' >"$cache/base.new/usr/sbin/policy-rc.d"
        chmod 755 "$cache/base.new/usr/sbin/policy-rc.d"
        mv "$cache/base.new" "$cache/base"
        echo "debootstrap took $((SECONDS - started)) s"
    fi
    VEXLORE_IN_NAMESPACE=1 exec unshare --mount --propagation private -- "$0" "$@"
fi

# From here on, mounts are this process's own and vanish with it; the installed files go at the end.
trap 'umount -R "$root" 2>/dev/null; rm -rf "$cache/upper" "$cache/work"' EXIT
rm -rf "$cache/upper" "$cache/work"
mkdir -p "$cache/upper" "$cache/work" "$root" "$cache/archives/partial"
mount -t overlay overlay -o "lowerdir=$cache/base,upperdir=$cache/upper,workdir=$cache/work" "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"
}

echo "Installing ${deb##*/} with apt (its Depends only, no Recommends)..."
started=$SECONDS
in_root chown _apt:root /var/cache/apt/archives/partial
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

# The command of the installed menu entry.
desktop=$(in_root dpkg -L vexlore | grep '^/usr/share/applications/.*\.desktop$')
command=$(sed -n 's/^Exec=//p' "$root$desktop")
echo "Starting '$command' (from $desktop) in the root under Xvfb..."
"$source/tests/real_window_test.sh" "$0" --start-in-root "$root" "$command"
