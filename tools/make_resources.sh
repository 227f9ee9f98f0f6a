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
#   vexlore.ico   both icon sizes in one Windows icon
# and in packaging/icons/ the other sizes of the icon the desktop menus use:
#   icon-NN.png    NN x NN with transparency, NN = 22 24 48 64 128 256
set -euo pipefail

# ImageMagick's own convert, not some other program of that name on PATH.
CONVERT=${CONVERT:-/usr/bin/convert}
RSVG=${RSVG:-rsvg-convert}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
res=${RES_DIR:-$here/../resources}
icons=${ICONS_DIR:-$here/../packaging/icons}

command -v "$RSVG" >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
[[ -x $CONVERT ]] || { echo "$CONVERT not found (apt-get install imagemagick)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Keep the PNGs byte-for-byte reproducible: no time stamps or comments.
png_opts=(-strip -define png:exclude-chunks=date,time)

# Welcome window logo: drawn at its own size, 237 x 197, on white.
"$RSVG" -w 237 -h 197 -o "$tmp/logo.png" "$res/logo.svg"
"$CONVERT" "$tmp/logo.png" -background white -alpha remove -alpha off \
    "${png_opts[@]}" "PNG24:$res/logo.png"

# About window logo: rendered large, scaled down to fit 83 x 71, centred on white.
"$RSVG" -w 948 -h 788 -o "$tmp/logo-big.png" "$res/logo.svg"
"$CONVERT" "$tmp/logo-big.png" -background white -alpha remove -alpha off \
    -filter Lanczos -resize 83x71 \
    -gravity center -extent 83x71 \
    -type TrueColor -compress None "BMP3:$res/logo.bmp"

# Program icon: rendered straight at each size (the drawing sits on the pixel grid). 32 and 16 are
# the program's own; the other sizes are for the desktop's menus.
mkdir -p "$icons"
for s in 32 16 22 24 48 64 128 256; do
    dir=$icons
    [[ $s == 32 || $s == 16 ]] && dir=$res
    "$RSVG" -w "$s" -h "$s" -o "$tmp/icon-$s.png" "$res/icon.svg"
    "$CONVERT" "$tmp/icon-$s.png" "${png_opts[@]}" "PNG32:$dir/icon-$s.png"
done
"$CONVERT" "$res/icon-16.png" "$res/icon-32.png" "$res/vexlore.ico"

echo "wrote logo.png logo.bmp icon-32.png icon-16.png vexlore.ico in $res, icon-NN.png in $icons"
