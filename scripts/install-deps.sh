#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test.
# Runs as root, or through sudo for a normal user. Does nothing when all are there.
# The audio tools (fluidsynth and its instrument bank, vorbis-tools, sox,
# ffmpeg) make the music and effects: the test of the generated files runs
# tools/gen_sounds.py, and scripts/measure-audio.sh measures them.
set -euo pipefail
packages=(g++ cmake make pkg-config git python3 libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-noto-cjk xvfb xauth imagemagick xdotool
  libbackward-cpp-dev libdw-dev librsvg2-bin desktop-file-utils appstream dpkg-dev file)
packages+=(fluidsynth fluid-soundfont-gm vorbis-tools sox ffmpeg)
# The fuzz targets (clang's libFuzzer) and the save-folder fault tests (unshare).
packages+=(clang-14 libclang-rt-14-dev util-linux)
packages+=(emscripten chromium python3-fonttools pngquant)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm drive the browser test; a machine may have its own build.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
