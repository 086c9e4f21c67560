#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    lld                 # a faster linker for the test programs
    libbullet-dev       # physics
    libsqlite3-dev      # settings store
    nlohmann-json3-dev  # scene files
    libcli11-dev        # command line
    libfmt-dev          # formatting
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev         # the window: video, input
    libepoxy-dev        # OpenGL function loading
    libglm-dev          # the renderer's matrices and vectors
    libimgui-dev        # on-screen widgets (its SDL2 and OpenGL3 backends build from its example sources)
    libstb-dev          # PNG screenshots, Ogg Vorbis decoding of the sound clips
    libopenal-dev       # the window's sound: OpenAL Soft
    vorbis-tools        # oggenc, for scripts/make-sounds.py
    fonts-dejavu-core   # the widgets' typeface (DejaVu Sans Bold)
    xvfb xauth          # window tests on a machine without a screen
    libgl1-mesa-dri libglx-mesa0 # Mesa's software OpenGL for them
    clang libclang-rt-dev  # fuzz targets (libFuzzer)
    sqlite3             # crash soak reads the store behind the game's back
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y --no-install-recommends "${missing[@]}" \
    || { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }
