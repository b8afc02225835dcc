#!/usr/bin/env bash
# Gathers what the browser build downloads, as parts of one packed asset folder (art/,
# sounds/, fonts/), each part a folder of OUT_DIR:
#   web/pack-assets.sh ART_DIR SOUNDS_DIR FONT_FILE SOURCE_ART_DIR MENU_LIST OUT_DIR LOCALE_DIR FONT_LETTERS
#   base/        the sounds but the music (Ogg Vorbis, made by the build), the font and
#                the texts' catalogues (locale/*.mo): with the program
#   menu-1x/     the menus' pictures at 1x (web/menu-art.txt says which they are)
#   menu-2x/     the same at 2x, for screens of more than 1.25 device pixels a game pixel
#   level-1x/    every other picture, and the music loops, fetched once the menus are up
#   level-2x/    (the music starts when it arrives)
# A page fetches only one size. Every PNG is reduced to a palette by pngquant where that
# keeps the picture within the quality floor (flat art almost always does), else kept,
# then recompressed without loss.
set -euo pipefail
art=$1 sounds=$2 font=$3 source_art=$4 menu_list=$5 out=$6 locale=$7 font_letters=$8

# 65 is the floor: the softest gradients (glow, rays) still show no banding at it, seen
# side by side in game frames; 90 is where the palette stops paying off.
QUALITY=65-90

rm -rf "$out"
for part in base/sounds base/fonts base/locale menu-1x/art menu-2x/art level-1x/art level-2x/art level-1x/sounds \
    level-2x/sounds; do
    mkdir -p "$out/$part"
done

patterns=()
while read -r line; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [ -n "$line" ] && patterns+=("$line")
done <"$menu_list"

menu_picture() {
    local name=$1 pattern
    for pattern in "${patterns[@]}"; do
        if [[ $pattern == */ ]]; then
            [ -e "$source_art/$pattern$name.svg" ] && return 0
        else
            # shellcheck disable=SC2053  # the pattern is a glob on purpose
            [[ $name == $pattern ]] && return 0
        fi
    done
    return 1
}

for png in "$art"/*.png; do
    [ -e "$png" ] || continue
    file=${png##*/}
    name=${file%.png}
    name=${name%@2x}
    part=level
    menu_picture "$name" && part=menu
    case $file in
        *@2x.png) cp "$png" "$out/$part-2x/art/"
                  [ -e "$art/$name.png" ] || cp "$png" "$out/$part-1x/art/" ;;
        *) cp "$png" "$out/$part-1x/art/"
           [ -e "$art/$name@2x.png" ] || cp "$png" "$out/$part-2x/art/" ;;
    esac
done

# pngquant leaves a file as it is (exit 98 or 99) when the palette would be larger or
# below the floor.
shrink() {
    for f in "$@"; do
        pngquant --quality="$QUALITY" --speed 1 --nofs --strip --skip-if-larger --force --output "$f" "$f" || true
        optipng -quiet -o2 -strip all "$f"
    done
}
export -f shrink
export QUALITY
find "$out" -name '*.png' -print0 | xargs -0 -r -n 8 -P "$(nproc)" bash -c 'shrink "$@"' _

for ogg in "$sounds"/*.ogg; do
    case ${ogg##*/} in
        music_*) cp "$ogg" "$out/level-1x/sounds/"; cp "$ogg" "$out/level-2x/sounds/" ;;
        *) cp "$ogg" "$out/base/sounds/" ;;
    esac
done
# English is the game's own text: its catalogue, the others' template, is not needed here.
find "$locale" -name '*.mo' ! -name 'en.mo' -exec cp {} "$out/base/locale/" \;
# The letters of web/font-letters.txt; no hinting, which the game's large, smooth text
# does not need. It is packed under the name the game looks for, whichever font the
# build found.
letters=$(grep -v '^#' "$font_letters" | tr -d '[:blank:]' | grep . | paste -sd, -)
pyftsubset "$font" --output-file="$out/base/fonts/Andika-Regular.ttf" --unicodes="$letters" \
    --no-hinting --desubroutinize --layout-features='kern,liga'
