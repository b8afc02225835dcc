#!/usr/bin/env bash
# Gathers what the browser build packs into its one asset file, laid out as a packed
# asset folder (art/, sounds/, fonts/):
#   web/pack-assets.sh ART_DIR SOUNDS_DIR FONT_FILE OUT_DIR
# Art: one size per picture, the 2x one where there is one (phones draw the 540 x 960
# screen at two or three device pixels per pixel), recompressed without loss: the
# rasteriser writes its PNGs for speed, not size. Font: only the characters the game can
# show, since the whole font is most of a megabyte.
set -euo pipefail
art=$1 sounds=$2 font=$3 out=$4

rm -rf "$out"
mkdir -p "$out/art" "$out/sounds" "$out/fonts"
for png in "$art"/*.png; do
    [ -e "$png" ] || continue
    case $png in
        *@2x.png) cp "$png" "$out/art/" ;;
        *) [ -e "${png%.png}@2x.png" ] || cp "$png" "$out/art/" ;;
    esac
done
find "$out/art" -name '*.png' -print0 | xargs -0 -r -n 8 -P "$(nproc)" optipng -quiet -o2 -strip all
cp "$sounds"/*.wav "$out/sounds/"
# Latin letters with their accents and the usual punctuation; no hinting, which the
# game's large, smooth text does not need. It is packed under the name the game looks
# for, whichever font the build found.
pyftsubset "$font" --output-file="$out/fonts/Andika-Regular.ttf" \
    --unicodes="U+0020-007E,U+00A0-00FF,U+0152-0153,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC" \
    --no-hinting --desubroutinize --layout-features='kern,liga'
