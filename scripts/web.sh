#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly) into build/web/site: the page,
# the wasm, the packed assets, the web app manifest, its icons and the service
# worker. Serve that folder as it is.
#
#   scripts/web.sh            build (libraries first, once)
#   scripts/web.sh --deps     only the libraries
#
# SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType are built from Debian's
# own source packages as static WebAssembly libraries, once: they live in
# build/web-deps/KEY and, so that a fresh clone on the same machine need not
# build them again, in ${XDG_CACHE_HOME:-~/.cache}/kingskey-web/KEY
# (KINGSKEY_WEB_CACHE overrides that folder; "none" turns it off). KEY changes
# with the compiler's version and with the recipe below.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

only_deps=0
for a in "$@"; do
  case "$a" in
    --deps) only_deps=1 ;;
    *) echo "usage: scripts/web.sh [--deps]" >&2; exit 2 ;;
  esac
done

# Debian's emscripten finds its JavaScript helpers only through NODE_PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
jobs="$(nproc)"

# --- the libraries -----------------------------------------------------------
# The recipe: Debian source package names and how each is configured. Any
# change here changes the cache key.
recipe() {
  cat <<'EOF'
recipe 1
freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
libsdl2-image -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
libsdl2-ttf -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
libsdl2-mixer -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF
EOF
}
key="$( (emcc --version | head -n 1; recipe) | sha256sum | cut -c1-16)"
deps="$root/build/web-deps/$key"
cache="${KINGSKEY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kingskey-web}"

build_deps() {
  local work="$root/build/web-deps/work"
  rm -rf "$work" "$deps.tmp"
  mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/apt/cache/archives/partial" "$work/src"
  # A source list of our own, and apt's lists and cache in the build tree: the
  # machine's apt set-up is neither read for sources nor changed.
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$work/apt/sources.list"
  local apt=(-q -o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
  apt-get "${apt[@]}" update >/dev/null
  local prefix="$deps.tmp"
  mkdir -p "$prefix"
  while read -r name flags; do
    [ "$name" = recipe ] && continue
    echo "== web: $name"
    (cd "$work/src" && apt-get "${apt[@]}" source "$name" >"$work/$name.fetch.log" 2>&1) ||
      { cat "$work/$name.fetch.log" >&2; exit 1; }
    local dir
    dir="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$name-[0-9]*" | head -n 1)"
    # shellcheck disable=SC2086
    emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH \
      -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=BOTH \
      -DCMAKE_POLICY_DEFAULT_CMP0077=NEW $flags >"$work/$name.configure.log" 2>&1 ||
      { tail -n 40 "$work/$name.configure.log" >&2; exit 1; }
    cmake --build "$work/build-$name" -j "$jobs" >"$work/$name.build.log" 2>&1 ||
      { tail -n 40 "$work/$name.build.log" >&2; exit 1; }
    cmake --install "$work/build-$name" >>"$work/$name.build.log" 2>&1
  done < <(recipe)
  # The JSON library is header-only: staged next to the others, so the
  # cross build never looks into the machine's /usr/include.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -a /usr/include/nlohmann "$prefix/include/"
  cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  recipe >"$prefix/RECIPE"
  mv "$prefix" "$deps"
  rm -rf "$work"
}

if [ ! -f "$deps/RECIPE" ]; then
  if [ "$cache" != none ] && [ -f "$cache/$key/RECIPE" ]; then
    echo "== web: libraries from $cache/$key"
    mkdir -p "$(dirname "$deps")"
    rm -rf "$deps.tmp"
    cp -a "$cache/$key" "$deps.tmp"
    mv "$deps.tmp" "$deps"
  else
    build_deps
    if [ "$cache" != none ] && mkdir -p "$cache" 2>/dev/null; then
      rm -rf "$cache/$key.tmp"
      cp -a "$deps" "$cache/$key.tmp" && mv -T "$cache/$key.tmp" "$cache/$key" 2>/dev/null || rm -rf "$cache/$key.tmp"
    fi
  fi
fi
ln -sfn "$key" "$root/build/web-deps/current"
[ "$only_deps" -eq 1 ] && exit 0

# --- the game ------------------------------------------------------------------
echo "== web: game"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

site="$root/build/web/site"
rm -rf "$site.tmp"
mkdir -p "$site.tmp/icons"
cp build/web/kingskey.js build/web/kingskey.wasm build/web/kingskey.data build/web/kingskey-more.js \
  build/web/kingskey-more.data "$site.tmp/"
cp web/index.html web/manifest.webmanifest "$site.tmp/"
# The app icon.
icon=assets/art/src/icon/kingskey.svg
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$icon" -o "$site.tmp/icons/icon-$size.png"
done
# The service worker keeps every file of this build for offline play; its
# cache is named after the files' contents, so a new build replaces the old.
files=$(cd "$site.tmp" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
version=$(cd "$site.tmp" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '  "./",\n'; for f in $files; do printf '  "./%s",\n' "$f"; done)
python3 - "$version" "$list" web/sw.js "$site.tmp/sw.js" <<'PY'
import sys
version, files, src, dst = sys.argv[1:]
text = open(src, encoding="utf-8").read().replace("@VERSION@", version).replace("  @FILES@\n", files + "\n")
open(dst, "w", encoding="utf-8").write(text)
PY
rm -rf "$site"
mv "$site.tmp" "$site"
echo "== web: $site"
