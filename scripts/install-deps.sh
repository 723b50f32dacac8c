#!/usr/bin/env bash
# Installs what the build needs (and, with --test, what the tests need) from
# Debian's archive. Quiet and quick when everything is already there.
set -euo pipefail

packages=(
    cmake ninja-build pkg-config g++
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev
    libtag1-dev libmediainfo-dev librust-blake3-dev libssl-dev libexiv2-dev
    libgtest-dev fonts-noto-cjk fonts-noto-color-emoji
    libqt6svg6 qt6-image-formats-plugins
)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(ffmpeg libimage-exiftool-perl xvfb xauth libxcb1-dev webp desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Missing packages (${missing[*]}) and no sudo to install them." >&2; exit 1; }
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
