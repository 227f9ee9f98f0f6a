# shellcheck shell=bash
# Sourced by the checks that run in a clean Debian 12 root (packaging/test_in_debian.sh,
# scripts/fresh_check.sh): the Debian mirror to use, the clean root made once with debootstrap,
# and throw-away copies of it. Everything here needs root.

debian12_suite=bookworm

# apt_source_entries: prints "URI SUITE" for every enabled "deb" entry of this machine's apt
# sources, one line per suite, in the order apt reads them: /etc/apt/sources.list and
# sources.list.d/*.list (one-line form), then sources.list.d/*.sources (deb822 form).
apt_source_entries() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        # deb [options] URI SUITE COMPONENT...
        awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                           if (i + 1 <= NF) print $i, $(i + 1) }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk 'function flush(  i, j, u, s) {
                 if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
                     nu = split(uris, u, " "); ns = split(suites, s, " ")
                     for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j]
                 }
                 types = uris = suites = ""; enabled = "yes"
             }
             BEGIN { enabled = "yes" }
             /^[ \t]*#/ { next }
             /^[ \t]*$/ { flush(); next }
             { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "")
               if (field == "types") types = $0; else if (field == "uris") uris = $0
               else if (field == "suites") suites = $0; else if (field == "enabled") enabled = $0 }
             END { flush() }' "$file"
    done
}

# debian_mirrors: sets debian_mirror (the Debian archive, ".../debian") and debian_security (the
# security archive) from VEXLORE_DEBIAN_MIRROR when it is set, else from this machine's apt
# sources; returns 1, with a message, when neither names a Debian archive.
debian_mirrors() {
    local uri suite
    debian_mirror=${VEXLORE_DEBIAN_MIRROR:-}
    debian_security=
    if [[ -z $debian_mirror ]]; then
        while read -r uri suite; do
            uri=${uri%/}
            if [[ $suite == *-security ]]; then
                [[ -z $debian_security ]] && debian_security=$uri
            elif [[ $uri == http*://*/debian && -z $debian_mirror ]]; then
                debian_mirror=$uri
            fi
        done < <(apt_source_entries)
    fi
    debian_mirror=${debian_mirror%/}
    if [[ -z $debian_mirror ]]; then
        echo "No Debian archive (a URI ending in /debian) in this machine's apt sources:" \
             "set VEXLORE_DEBIAN_MIRROR to one." >&2
        return 1
    fi
    [[ -n $debian_security ]] || debian_security=${debian_mirror%/debian}/debian-security
}

# make_debian12_base CACHE: makes the clean Debian 12 root CACHE/base with debootstrap (minbase),
# with apt's sources set to the mirror, unless it is there already. No service starts in it.
make_debian12_base() {
    local cache=$1 base=$1/base started=$SECONDS
    [[ -d $base ]] && return 0
    debian_mirrors || return 1
    echo "Making a clean Debian 12 root with debootstrap from $debian_mirror in $base (a few minutes, once)..."
    rm -rf "$base.new"
    mkdir -p "$cache"
    debootstrap --variant=minbase "$debian12_suite" "$base.new" "$debian_mirror" >"$cache/debootstrap.log" 2>&1 ||
        { tail -n 20 "$cache/debootstrap.log"; return 1; }
    printf 'deb %s %s main\n' "$debian_mirror" "$debian12_suite" "$debian_mirror" "$debian12_suite-updates" \
        "$debian_security" "$debian12_suite-security" >"$base.new/etc/apt/sources.list"
    printf '#!/bin/sh\nexit 101\n' >"$base.new/usr/sbin/policy-rc.d"
    chmod 755 "$base.new/usr/sbin/policy-rc.d"
    mv "$base.new" "$base"
    echo "debootstrap took $((SECONDS - started)) s"
}

# mount_debian12_copy CACHE DIR: mounts at DIR/root a throw-away copy of CACHE/base (an overlay
# whose changes go to DIR/upper), with /proc, /sys, /dev (and /dev/pts, /dev/shm) and the host's
# name servers. apt's downloads kept in CACHE/archives are linked into DIR/archives, a folder of
# the copy's own, so that copies can install at the same time. Call from a mount namespace of
# one's own; unmount_debian12_copy undoes it.
mount_debian12_copy() {
    local cache=$1 dir=$2 root=$2/root
    rm -rf "$dir/upper" "$dir/work" "$dir/archives"
    mkdir -p "$dir/upper" "$dir/work" "$root" "$cache/archives"
    cp -al "$cache/archives" "$dir/archives"
    # Not the lock nor the downloads under way: apt may append to those.
    rm -rf "$dir/archives/lock" "$dir/archives/partial"
    mkdir "$dir/archives/partial"
    mount -t overlay overlay -o "lowerdir=$cache/base,upperdir=$dir/upper,workdir=$dir/work" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --bind "$dir/archives" "$root/var/cache/apt/archives"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    chroot "$root" chown _apt:root /var/cache/apt/archives/partial
}

# unmount_debian12_copy CACHE DIR: ends what still runs in DIR/root, unmounts it, keeps the packages
# it downloaded in CACHE/archives and drops its changes.
unmount_debian12_copy() {
    local cache=$1 dir=$2 root=$2/root process
    [[ -d $root ]] || return 0
    for process in /proc/[0-9]*; do
        if [[ "$(readlink "$process/root" 2>/dev/null)" == "$root" ]]; then
            kill -9 "${process#/proc/}" 2>/dev/null || true
        fi
    done
    if mountpoint -q "$root"; then
        umount -R "$root" 2>/dev/null || { sleep 1; umount -R -l "$root"; }
    fi
    if [[ -d $dir/archives ]]; then
        find "$dir/archives" -maxdepth 1 -name '*.deb' -exec cp -l -n -t "$cache/archives" {} + 2>/dev/null || true
    fi
    rm -rf "$dir/upper" "$dir/work" "$dir/archives"
}
