#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs of
# each installed program: its desktop entry and metainfo valid where they
# lie, the entry's Exec an installed program, its Icon in the hicolor theme
# as an SVG and as PNGs of the size their folder names.
# Usage: check_install.sh BUILD_DIR SCRATCH_PREFIX
set -euo pipefail
build="$1"
prefix="$2"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

apps="$prefix/share/applications"
icons="$prefix/share/icons/hicolor"
fail() { echo "install check: $*" >&2; exit 1; }
key() { sed -n "s/^$1=//p" "$2" | head -1; }

shopt -s nullglob
entries=("$apps"/*.desktop)
((${#entries[@]})) || fail "no desktop entry installed"
for entry in "${entries[@]}"; do
  id="$(basename "$entry" .desktop)"
  desktop-file-validate "$entry"
  [ -x "$prefix/bin/$(key Exec "$entry")" ] || fail "$id: Exec is not an installed program"
  [ "$(key Icon "$entry")" = "$id" ] || fail "$id: Icon is not named after the entry"
  [ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "$id: no metainfo"
  [ -f "$icons/scalable/apps/$id.svg" ] || fail "$id: no scalable icon"
  for folder in "$icons"/*x*; do
    size="$(basename "$folder")"
    png="$folder/apps/$id.png"
    [ -f "$png" ] || fail "$id: no $size icon"
    [ "$(identify -format %wx%h "$png")" = "$size" ] || fail "$id: $png is not $size"
  done
  echo "$id: entry, metainfo and $(ls "$icons"/*/apps/"$id".* | wc -l) icons installed"
done
# The metainfo checked together with the entries and icons it refers to.
appstreamcli validate-tree --no-net "$prefix"
