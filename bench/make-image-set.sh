#!/usr/bin/env bash
# Builds the similar-image quality set from photographs that Debian packages
# ship: each picture as found (the original) and 11 transformed copies made
# with ImageMagick. Nothing of it is committed; run it where it is needed.
#
#   bench/make-image-set.sh OUT_DIR
#
# OUT_DIR/<name>/orig.<ext> and OUT_DIR/<name>/<transform>.jpg|png.
set -euo pipefail
out="${1:?usage: make-image-set.sh OUT_DIR}"

packages=(imagemagick mate-backgrounds plasma-workspace-wallpapers lomiri-wallpapers
          lomiri-wallpapers-16.04 lomiri-wallpapers-20.04 python3-skimage)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# Debian's binary, not whatever else is first on the PATH.
convert=/usr/bin/convert

bg=/usr/share/backgrounds
wp=/usr/share/wallpapers
sk=/usr/lib/python3/dist-packages/skimage/data
# Photographs only: drawings and renders are left out, and so are pictures
# the packages ship twice.
photos=(
    $bg/mate/nature/{Aqua,Blinds,Dune,FreshFlower,Garden,GreenMeadow,LadyBird,RainDrops,Storm,TwoWings,Wood,YellowFlower}.jpg
    $wp/{BytheWater,ColdRipple,ColorfulCups,DarkestHour,EveningGlow,FallenLeaf,Grey,Kite,OneStandsOut,Path,summer_1am}/contents/images/2560x1600.jpg
    $bg/{Bridge_by_Sander_Klootwijk,Dragonfly_by_Bolly,Picture_0B_by_freespace,Picture_1A_by_freespace,Wine_by_Jakkub_Mede}.jpg
    $bg/{aitzgorri,friends,life,picosdeeuropa,sunset}_by_Aitzol_Berasategi.jpg
    $bg/{free_by_Peter_Nerlich,seeding_by_Clements_Engelhardt,Infinite-Sea_by_Aury88,Kleiber_by_Lukas_Baubkus}.jpg
    $sk/{astronaut,brick,camera,chelsea,coffee,coins,grass,gravel,ihc,moon,motorcycle_left}.png
    $sk/{hubble_deep_field,retina,rocket}.jpg
)

mkdir -p "$out"
n=0
for src in "${photos[@]}"; do
    [[ -f "$src" ]] || { echo "missing: $src" >&2; continue; }
    base=$(basename "$src")
    name=${base%.*}
    [[ "$name" == 2560x1600 ]] && name=$(basename "$(dirname "$(dirname "$(dirname "$src")")")")
    ext=${base##*.}
    d="$out/$name"
    mkdir -p "$d"
    cp "$src" "$d/orig.$ext"
    o="$d/orig.$ext"
    read -r w h < <($convert "$o" -format '%w %h\n' info:)
    cw=$((w * 98 / 100)); ch=$((h * 98 / 100))
    pt=$(( (w < h ? w : h) / 20 )); (( pt < 12 )) && pt=12
    $convert "$o" -resize 50% "$d/half.$ext"
    $convert "$o" -quality 60 "$d/jpeg60.jpg"
    $convert "$o" -rotate 90 "$d/rot90.$ext"
    $convert "$o" -rotate 180 "$d/rot180.$ext"
    $convert "$o" -rotate 270 "$d/rot270.$ext"
    $convert "$o" -flop "$d/mirror.$ext"
    $convert "$o" -flip "$d/flip.$ext"
    $convert "$o" -gravity center -crop "${cw}x${ch}+0+0" +repage "$d/crop2.$ext"
    $convert "$o" -modulate 110 "$d/bright10.$ext"
    $convert "$o" -colorspace Gray "$d/grey.$ext"
    $convert "$o" -gravity southeast -pointsize "$pt" -fill white -stroke black -strokewidth 1 \
        -annotate +20+20 'Kestro sample' "$d/watermark.$ext"
    n=$((n + 1))
done
echo "$n pictures, $(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1) in $out"
