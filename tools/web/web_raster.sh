#!/bin/sh
# The web version's copy of one art raster, made smaller for the download:
# its colours cut to a palette of at most 256 (pngquant, dithered, only where
# it keeps the picture close to the original), else the raster as it is.
#   web_raster.sh IN.png OUT.png
set -eu
in="$1" out="$2"
mkdir -p "$(dirname "$out")"
rm -f "$out.part"
rc=0
pngquant --speed 4 --quality 70-95 --skip-if-larger --strip --output "$out.part" -- "$in" || rc=$?
case "$rc" in
  0) ;;
  98 | 99) cp "$in" "$out.part" ;; # no smaller palette copy that looks close enough
  *) exit "$rc" ;;
esac
mv -f "$out.part" "$out"
