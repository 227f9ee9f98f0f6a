# shellcheck shell=bash
# Sourced by the scripts that build for the browser (web.sh, bench.sh --web), from the top of the
# clone, as root, after packaging/debian12_root.sh: the Debian 13 root the build runs in. The
# program must be compiled by the emscripten its Qt was built with, Debian 13's, so the build
# runs in a Debian 13 root made once with debootstrap into the cache folder (XDG_CACHE_HOME or
# ~/.cache, then vexlore/debian13-root), with this clone and the Qt folder mounted in it at their
# own paths.

# What the build needs in the root: the emscripten the Qt was built with, the host's Qt tools (moc,
# rcc, the translation tools) of the same version, Qt's French texts, the faces the page carries
# and the tool that subsets them.
web_root_packages=(emscripten qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
                   qt6-translations-l10n cmake ninja-build fonts-liberation python3 python3-fonttools)
web_root=${XDG_CACHE_HOME:-$HOME/.cache}/vexlore/debian13-root

# web_root_ready QT: makes the root unless it is there, installs in it what the build needs unless
# that is there, and keeps QT, the Qt folder, for in_web_root.
web_root_ready() {
    web_qt=$1
    if [[ ! -f $web_root/.made ]]; then
        debian_mirrors
        echo "Making a Debian 13 root for the browser build with debootstrap from $debian_mirror in" \
             "$web_root (a few minutes, once)..."
        rm -rf "$web_root"
        mkdir -p "$(dirname "$web_root")"
        debootstrap --variant=minbase trixie "$web_root" "$debian_mirror" >"$web_root.log" 2>&1 ||
            { tail -n 20 "$web_root.log" >&2; return 1; }
        printf 'deb %s trixie main\n' "$debian_mirror" >"$web_root/etc/apt/sources.list"
        # No service starts in the root.
        printf '#!/bin/sh\nexit 101\n' >"$web_root/usr/sbin/policy-rc.d"
        chmod 755 "$web_root/usr/sbin/policy-rc.d"
        touch "$web_root/.made"
    fi
    local wanted="${web_root_packages[*]}"
    if [[ "$(cat "$web_root/.packages" 2>/dev/null)" != "$wanted" ]]; then
        in_web_root env DEBIAN_FRONTEND=noninteractive sh -c \
            "apt-get update -qq && apt-get install -y -qq --no-install-recommends $wanted >/dev/null"
        echo "$wanted" >"$web_root/.packages"
    fi
}

# in_web_root COMMAND...: runs COMMAND in the root, in this clone's folder, with the clone and the
# Qt mounted at their own paths (so that the build folder's paths are the host's too, for ctest),
# in a mount namespace of its own, whose mounts vanish with it.
in_web_root() {
    unshare --mount --propagation private -- bash -euc '
        root=$1 source=$2 qt=$3; shift 3
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        for folder in "$source" "$qt"; do
            mkdir -p "$root$folder"
            mount --bind "$folder" "$root$folder"
        done
        cp /etc/resolv.conf "$root/etc/resolv.conf"
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH} \
            sh -c "cd \"\$0\" && exec \"\$@\"" "$source" "$@"' _ "$web_root" "$PWD" "$web_qt" "$@"
}
