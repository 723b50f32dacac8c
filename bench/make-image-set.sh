#!/usr/bin/env bash
# Builds the similar-image quality set from pictures that Debian packages
# ship: each picture as found (the original) and 11 transformed copies made
# with ImageMagick. Beside the photographs it holds the pictures a perceptual
# hash confuses: paper and wallpaper textures (tex-), drawn patterns and
# blurred plasma (pat-), gradients (grad-), flat colours (flat-) and, when
# a folder of them is given, screenshots of this program's pages (shot-),
# which are alike without being copies. Nothing of it is committed; run it
# where it is needed.
#
#   bench/make-image-set.sh OUT_DIR [SCREENSHOT_DIR]
#
# SCREENSHOT_DIR is the output of scripts/screenshots.sh; its light English
# pages are taken. OUT_DIR/<name>/orig.<ext> and
# OUT_DIR/<name>/<transform>.jpg|png.
set -euo pipefail
out="${1:?usage: make-image-set.sh OUT_DIR [SCREENSHOT_DIR]}"
shots="${2:-}"

packages=(imagemagick mate-backgrounds plasma-workspace-wallpapers lomiri-wallpapers
          lomiri-wallpapers-16.04 lomiri-wallpapers-20.04 python3-skimage
          mypaint-data-extras gnome-backgrounds webp gsfonts)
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

textures=(
    /usr/share/mypaint/backgrounds/*/*.png
    $bg/mate/desktop/{MATE-Stripes-Dark,MATE-Stripes-Light,Stripes}.png
    $bg/{analogpattern,greentock}_by_Peter_Nerlich.jpg
)

# make_copies SOURCE NAME: the picture and its 11 copies in OUT_DIR/NAME.
make_copies() {
    local src="$1" name="$2"
    local base ext d o w h cw ch pt
    base=$(basename "$src")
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
}

mkdir -p "$out"
n=0
for src in "${photos[@]}"; do
    [[ -f "$src" ]] || { echo "missing: $src" >&2; continue; }
    base=$(basename "$src")
    name=${base%.*}
    [[ "$name" == 2560x1600 ]] && name=$(basename "$(dirname "$(dirname "$(dirname "$src")")")")
    make_copies "$src" "$name"
done

made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
for src in "${textures[@]}"; do
    [[ -f "$src" ]] || { echo "missing: $src" >&2; continue; }
    base=$(basename "$src")
    make_copies "$src" "tex-${base%.*}"
done
# The light forms of GNOME's wallpapers (the dark ones are the same
# drawings), reduced from 4096 pixels.
for kind in grid licorice pixels symbolic truchet wood; do
    src=$bg/gnome/$kind-l.webp
    [[ -f "$src" ]] || { echo "missing: $src" >&2; continue; }
    dwebp -quiet "$src" -o "$made/$kind.png"
    $convert "$made/$kind.png" -resize 1280x1280 "$made/$kind-l.png"
    make_copies "$made/$kind-l.png" "tex-gnome-$kind"
done
for seed in 1 2 3 4 5 6; do
    $convert -size 800x600 -seed "$seed" plasma:fractal -blur 0x6 "$made/plasma$seed.png"
    make_copies "$made/plasma$seed.png" "pat-plasma$seed"
done
for p in checkerboard bricks hexagons crosshatch45 circles hs_diagcross; do
    $convert -size 800x600 "pattern:$p" -blur 0x1 "$made/$p.png"
    make_copies "$made/$p.png" "pat-$p"
done
$convert -size 800x600 gradient:black-white "$made/grad-bw.png"
$convert -size 800x600 gradient:navy-orange "$made/grad-navy.png"
$convert -size 800x600 -define gradient:angle=45 gradient:white-gray30 "$made/grad-side.png"
$convert -size 800x600 radial-gradient:white-black "$made/grad-radial.png"
for g in bw navy side radial; do make_copies "$made/grad-$g.png" "grad-$g"; done
for c in black white red green gray50 navy; do
    $convert -size 640x480 "xc:$c" "$made/flat-$c.png"
    make_copies "$made/flat-$c.png" "flat-$c"
done
if [[ -n "$shots" ]]; then
    for src in "$shots"/en_US-light-page*.png; do
        [[ -f "$src" ]] || continue
        base=$(basename "$src" .png)
        make_copies "$src" "shot-${base#en_US-light-}"
    done
fi
echo "$n pictures, $(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1) in $out"
