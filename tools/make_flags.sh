#!/usr/bin/env bash
# Regenerate the default flag pictures in data/Pennox/ from the public-domain
# SVG flags of the npm package region-flags 1.1.0: one picture per English name
# and, where the French name differs, the same picture under the French name
# (Provinces_fr.txt); a name both lists share has one picture.
#
# Usage:
#   tools/make_flags.sh [PACKAGE_DIR]
#
# PACKAGE_DIR is an unpacked region-flags package (the folder holding svg/ and
# COPYING). Without it the package is fetched with `npm pack` into a temporary
# folder. Only this script needs npm; the BMPs are committed, so building and
# running Vexlore never does.
#
# Needs: bash, rsvg-convert (librsvg2-bin), ImageMagick 6 (imagemagick),
#        awk, and npm only when PACKAGE_DIR is not given.
#
# Each flag is rendered large with rsvg-convert, scaled down with a Lanczos
# filter to the largest size that keeps the flag's own proportions inside
# 175 x 103 px, flattened onto white, given a 1-px grey (#808080) border (so
# white flags stand out) and written as a 24-bit uncompressed BMP, at most
# 177 x 105 px in all. Each flag is also made at exactly twice that size, with a
# 2-px border, as <Name>@2x.bmp, which the program shows on high-DPI displays.
set -euo pipefail

VERSION=1.1.0
MAX_W=177          # outer size, border included
MAX_H=105
BORDER=1
BORDER_COLOUR='#808080'
OVERSAMPLE=8       # render this many times the final size before scaling down

# ImageMagick's own convert, not some other program of that name on PATH.
CONVERT=${CONVERT:-/usr/bin/convert}
RSVG=${RSVG:-rsvg-convert}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out_dir=${OUT_DIR:-$here/../data/Pennox}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if [[ $# -ge 1 ]]; then
    pkg=$(cd "$1" && pwd)
else
    echo "fetching region-flags@$VERSION with npm pack" >&2
    (cd "$tmp" && npm pack --silent "region-flags@$VERSION" >/dev/null \
        && tar xzf "region-flags-$VERSION.tgz")
    pkg=$tmp/package
fi

[[ -d $pkg/svg ]] || { echo "no svg/ folder in $pkg" >&2; exit 1; }
command -v "$RSVG" >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
[[ -x $CONVERT ]] || { echo "$CONVERT not found (apt-get install imagemagick)" >&2; exit 1; }

mkdir -p "$out_dir"

# Print "W H" for an SVG: its width/height attributes, or the viewBox size when
# either is missing or given in percent.
svg_size() {
    local tag w h vb
    tag=$(tr '\r\n\t' '   ' < "$1" | grep -o '<svg[^>]*>' | head -n 1)
    w=$(grep -oE '[[:space:]]width="[^"]*"' <<<"$tag" | head -n 1 | sed -E 's/.*"([0-9.]+)[a-z]*".*/\1/') || true
    h=$(grep -oE '[[:space:]]height="[^"]*"' <<<"$tag" | head -n 1 | sed -E 's/.*"([0-9.]+)[a-z]*".*/\1/') || true
    if [[ ! $w =~ ^[0-9.]+$ || ! $h =~ ^[0-9.]+$ ]]; then
        vb=$(grep -oE 'viewBox="[^"]*"' <<<"$tag" | head -n 1 | sed -E 's/viewBox="([^"]*)"/\1/' | tr ',' ' ') || true
        [[ -n $vb ]] || { echo "cannot tell the size of $1" >&2; return 1; }
        read -r _ _ w h <<<"$vb"
    fi
    echo "$w $h"
}

while IFS=: read -r code name french; do
    svg=$pkg/svg/CA-$code.svg
    [[ -f $svg ]] || { echo "missing $svg" >&2; exit 1; }
    read -r sw sh < <(svg_size "$svg")

    # Largest size with the flag's proportions inside the box less the border.
    read -r w h < <(awk -v sw="$sw" -v sh="$sh" \
        -v bw=$((MAX_W - 2 * BORDER)) -v bh=$((MAX_H - 2 * BORDER)) 'BEGIN {
            w = bw; h = bw * sh / sw
            if (h > bh) { h = bh; w = bh * sw / sh }
            w = int(w + 0.5); h = int(h + 0.5)
            if (w > bw) w = bw
            if (h > bh) h = bh
            print w, h }')

    # The picture, and its double-size version for high-DPI displays: every length, the
    # border's included, twice as long, from the same drawing. A French name that differs from
    # the English one gets the same pictures under its own name.
    for scale in 1 2; do
        suffix=$([[ $scale -eq 1 ]] || echo "@${scale}x")
        pw=$((w * scale)) ph=$((h * scale))
        "$RSVG" -w $((pw * OVERSAMPLE)) -h $((ph * OVERSAMPLE)) -o "$tmp/$code.png" "$svg"
        "$CONVERT" "$tmp/$code.png" \
            -background white -alpha remove -alpha off \
            -colorspace RGB -filter Lanczos -resize "${pw}x${ph}!" -colorspace sRGB \
            -bordercolor "$BORDER_COLOUR" -border $((BORDER * scale)) \
            -type TrueColor -compress None "BMP3:$out_dir/$name$suffix.bmp"
        printf '%-29s %s x %s\n' "$name$suffix" $((pw + 2 * BORDER * scale)) $((ph + 2 * BORDER * scale))
        if [[ -n $french ]]; then
            cp "$out_dir/$name$suffix.bmp" "$out_dir/$french$suffix.bmp"
            printf '%-29s the same picture\n' "$french$suffix"
        fi
    done
done <<'EOF'
AB:Alberta
BC:British Columbia:Colombie-Britannique
MB:Manitoba
NB:New Brunswick:Nouveau-Brunswick
NL:Newfoundland and Labrador:Terre-Neuve-et-Labrador
NT:Northwest Territories:Territoires du Nord-Ouest
NS:Nova Scotia:Nouvelle-Écosse
NU:Nunavut
ON:Ontario
PE:Prince Edward Island:Île-du-Prince-Édouard
QC:Quebec:Québec
SK:Saskatchewan
YT:Yukon
EOF
