#!/usr/bin/env bash
# Regenerate Vexlore's logo and icon pictures in resources/ from the two
# drawings resources/logo.svg and resources/icon.svg.
#
# Usage:
#   tools/make_resources.sh
#
# Needs: bash, rsvg-convert (librsvg2-bin) and ImageMagick 6 (imagemagick).
#
# Writes:
#   logo.png      237 x 197, opaque white background (welcome window picture)
#   logo.bmp       83 x  71, 24-bit uncompressed BMP, white background (About window)
#   icon-32.png    32 x  32 with transparency
#   icon-16.png    16 x  16 with transparency
#   vexlore.ico   the icon at 16, 32 and 64 px in one Windows icon
# and, for high-DPI displays, each PNG and BMP at exactly twice its size as
# <name>@2x.<ext>: logo@2x.png 474 x 394, logo@2x.bmp 166 x 142 and
# icon-32@2x.png 64 x 64 (icon-32.png serves as icon-16 at twice its size).
# icon.svg itself is the scalable icon for desktops.
# and in packaging/icons/ the other sizes of the icon the desktop menus use:
#   icon-NN.png    NN x NN with transparency, NN = 22 24 48 64 128 256, and 192 and 512 for
#                  the browser's web app manifest
set -euo pipefail

# ImageMagick's own convert, not some other program of that name on PATH.
CONVERT=${CONVERT:-/usr/bin/convert}
RSVG=${RSVG:-rsvg-convert}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
res=${RES_DIR:-$here/../resources}
icons=${ICONS_DIR:-$here/../packaging/icons}

command -v "$RSVG" >/dev/null || { echo "rsvg-convert not found (scripts/install-deps.sh --resources)" >&2; exit 1; }
[[ -x $CONVERT ]] || { echo "$CONVERT not found (scripts/install-deps.sh --resources)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Keep the PNGs byte-for-byte reproducible: no time stamps or comments.
png_opts=(-strip -define png:exclude-chunks=date,time)

# Each picture at its own size (scale 1) and at twice it (scale 2, "@2x").
for scale in 1 2; do
    suffix=$([[ $scale -eq 1 ]] || echo "@${scale}x")

    # Welcome window logo: drawn at its own size, 237 x 197, on white.
    "$RSVG" -w $((237 * scale)) -h $((197 * scale)) -o "$tmp/logo.png" "$res/logo.svg"
    "$CONVERT" "$tmp/logo.png" -background white -alpha remove -alpha off \
        "${png_opts[@]}" "PNG24:$res/logo$suffix.png"

    # About window logo: rendered large, scaled down to fit 83 x 71, centred on white.
    "$RSVG" -w $((948 * scale)) -h $((788 * scale)) -o "$tmp/logo-big.png" "$res/logo.svg"
    "$CONVERT" "$tmp/logo-big.png" -background white -alpha remove -alpha off \
        -filter Lanczos -resize $((83 * scale))x$((71 * scale)) \
        -gravity center -extent $((83 * scale))x$((71 * scale)) \
        -type TrueColor -compress None "BMP3:$res/logo$suffix.bmp"

    # Program icon: rendered straight at each size (the drawing sits on the pixel grid).
    for s in 32 16; do
        [[ $scale -eq 2 && $s -eq 16 ]] && continue # the same 32 x 32 as icon-32.png
        "$RSVG" -w $((s * scale)) -h $((s * scale)) -o "$tmp/icon.png" "$res/icon.svg"
        "$CONVERT" "$tmp/icon.png" "${png_opts[@]}" "PNG32:$res/icon-$s$suffix.png"
    done
done
"$CONVERT" "$res/icon-16.png" "$res/icon-32.png" "$res/icon-32@2x.png" "$res/vexlore.ico"

# The icon's other sizes, for the desktop's menus.
mkdir -p "$icons"
for s in 22 24 48 64 128 256 192 512; do
    "$RSVG" -w "$s" -h "$s" -o "$tmp/icon-$s.png" "$res/icon.svg"
    "$CONVERT" "$tmp/icon-$s.png" "${png_opts[@]}" "PNG32:$icons/icon-$s.png"
done

echo "wrote logo.png logo.bmp icon-32.png icon-16.png, their @2x versions and vexlore.ico in $res, icon-NN.png in $icons"
