#!/usr/bin/env bash
# Regenerates the hicolor PNG icons under packaging/icons/ from resources/lorit.svg,
# and the About emblem's rendering for builds without Qt SVG
# (resources/emblem-480.png, from resources/emblem.svg, LORIT_SVG_EMBLEM=OFF).
# Run it after editing the icon and commit the PNGs: the build itself then needs
# no SVG tool. It builds the small Qt renderer in packaging/tools/svgrender (the
# same Qt SVG renderer the program uses) in a temporary folder.
#
#   packaging/render-icons.sh            # uses Qt 6 found by CMake
#   CMAKE_PREFIX_PATH=/opt/Qt/6.5/gcc_64 packaging/render-icons.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
svg="$here/../resources/lorit.svg"
sizes=(16 22 24 32 48 64 128 256)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake -S "$here/tools/svgrender" -B "$work" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work" >/dev/null

for n in "${sizes[@]}"; do
  dir="$here/icons/hicolor/${n}x${n}/apps"
  mkdir -p "$dir"
  QT_QPA_PLATFORM=offscreen "$work/svgrender" "$svg" "$n" "$dir/lorit.png"
  echo "$dir/lorit.png"
done

# 480 pixels: the 120-pixel emblem at four times the density, scaled down
# smoothly for every screen up to that.
QT_QPA_PLATFORM=offscreen "$work/svgrender" "$here/../resources/emblem.svg" 480 \
  "$here/../resources/emblem-480.png"
echo "$here/../resources/emblem-480.png"
