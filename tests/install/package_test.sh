#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR, unpacks it into a temporary root
# and plays from there (content check, a short headless script with a
# screenshot); moves the root and plays again; validates the launcher entry
# and the AppStream description; installs with cmake --install into a prefix
# and plays from that too.
set -euo pipefail
build="$1"
version="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset KINGSKEY_ASSETS
export XDG_DATA_DIRS="$tmp/no-system-data"  # the installed tree must carry its own data

# Plays from the tree with bin/ and share/ under $1.
play_from() {
  local prefix="$1" what="$2" saves="$tmp/saves-$RANDOM"
  mkdir -p "$saves"
  "$prefix/bin/kingskey" --version | grep -qx "kingskey $version" || fail "$what: --version"
  "$prefix/bin/kingskey" headless --help | grep -q -- "--script FILE" || fail "$what: headless --help"
  "$prefix/bin/kingskey" check-content | tail -n 1 | grep -qx "the scene content is complete" \
    || fail "$what: check-content"
  printf 'call MakeSavePoint\nwait 1\nscreenshot %s\ndump\n' "$saves/shot.png" >"$saves/script.txt"
  "$prefix/bin/kingskey" headless --start-scene GameScene --save-dir "$saves" --script "$saves/script.txt" \
    >"$saves/trace.txt" || fail "$what: the headless script"
  grep -qx "0.000 scene GameScene" "$saves/trace.txt" || fail "$what: no scene line"
  grep -qx "0.000 save SaveFile.es3" "$saves/trace.txt" || fail "$what: no save line"
  grep -q "fault" "$saves/trace.txt" && fail "$what: fault lines: $(grep fault "$saves/trace.txt")"
  [ -s "$saves/shot.png" ] && [ -s "$saves/SaveFile.es3" ] || fail "$what: no screenshot or save file"
  echo "ok: $what"
}

# ---- The package ----
(cd "$build" && cpack -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack"; }
deb="$(ls "$tmp"/pkg/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 fonts-dejavu-core fonts-noto-cjk; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
dpkg-deb -f "$deb" Version | grep -qx "$version" || fail "package version"
dpkg -x "$deb" "$tmp/root"
usr="$tmp/root/usr"
for f in bin/kingskey share/kingskey/scenes/TitleScene.json share/applications/org.kingskey.KingsKey.desktop \
  share/metainfo/org.kingskey.KingsKey.metainfo.xml share/icons/hicolor/scalable/apps/org.kingskey.KingsKey.svg \
  share/icons/hicolor/128x128/apps/org.kingskey.KingsKey.png; do
  [ -e "$usr/$f" ] || fail "the package lacks $f"
done
if find "$usr/share/kingskey" -name '*.svg' | grep -q .; then fail "vector sources in the package"; fi
# Every data file of the checkout (the rasters made by the build included) is
# in the package, and nothing else is.
src="$(cd "$build" && sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' CMakeCache.txt)/assets"
diff <(cd "$src" && find . -type f -not -path './art/src/*' | sort) \
  <(cd "$usr/share/kingskey" && find . -type f | sort) >"$tmp/files.diff" \
  || fail "the package's data differs from the checkout's: $(cat "$tmp/files.diff")"
desktop-file-validate "$usr/share/applications/org.kingskey.KingsKey.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$usr/share/metainfo/org.kingskey.KingsKey.metainfo.xml" \
  || fail "appstreamcli validate"
play_from "$usr" "unpacked package"
mv "$tmp/root" "$tmp/moved"
play_from "$tmp/moved/usr" "unpacked package, moved"

# ---- cmake --install into a prefix ----
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
play_from "$tmp/prefix" "cmake --install prefix"
