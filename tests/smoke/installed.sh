#!/usr/bin/env bash
# Installs the build into a fresh prefix, validates its desktop entry and AppStream file, checks the
# icon and the licences, and plays the installed game through the window test.
# Usage: installed.sh BUILD_DIR WINDOW_TEST
set -euo pipefail
build=$1
window_test=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=com.example.brasswick
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
for f in "share/icons/hicolor/scalable/apps/$id.svg" share/doc/Brasswick/licences/roboto-slab.txt \
    share/doc/Brasswick/licences/fluid-soundfont.txt share/brasswick/assets/gameAssets.zip; do
    [ -s "$prefix/$f" ] || { echo "missing from the install: $f"; exit 1; }
done
"$window_test" "$prefix/bin/brasswick"
