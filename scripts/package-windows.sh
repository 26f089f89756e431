#!/usr/bin/env bash
# Builds Лорит for 64-bit Windows on this Debian machine and leaves in dist/:
#   lorit-VERSION-win64.zip  a folder with lorit.exe and lorit-calc.exe, Qt's
#                            libraries and plugins, the mingw runtime and the
#                            licences; unpack it anywhere and run lorit.exe;
#   lorit-VERSION-win64.msi  the same for all users under Program Files, with
#                            a Start-menu shortcut and an uninstall entry.
# Installs what it needs first (scripts/install-deps.sh windows), builds Qt
# for Windows from Debian's sources once into a cache outside the project
# (scripts/windows-qt.sh: 15 to 20 minutes on two cores the first time), and
# the programs in build-windows/. VERSION is the project's version
# (CMakeLists.txt). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh windows
LORIT_WINDOWS_QT=$(./scripts/windows-qt.sh)
export LORIT_WINDOWS_QT
jobs=$(nproc 2>/dev/null || echo 2)

# The "windows" preset's build, which the Windows tests use too
# (scripts/test-windows.sh); only the two programs are built here.
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs" --target lorit lorit-calc

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
name=lorit-$version-win64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install build-windows --prefix "$stage/$name" --strip >/dev/null

mkdir -p dist
rm -f "dist/$name.zip" "dist/$name.msi"
(cd "$stage" && zip -q -r -X -9 "$OLDPWD/dist/$name.zip" "$name")

# The installer: the folder's files as wixl-heat lists them, and the product
# around them (packaging/windows/lorit.wxs).
find "$stage/$name" -type f | sort |
  wixl-heat --prefix "$stage/$name/" --directory-ref INSTALLDIR --component-group ProgramFiles \
    --var var.SourceDir --win64 >"$stage/files.wxs"
wixl --arch x64 -o "dist/$name.msi" \
  -D SourceDir="$stage/$name" -D Version="$version" \
  -D Manufacturer="$(sed -n 's/^Copyright ([cC]) [0-9-]* //p' LICENSE)" \
  -D Description="$(sed -n 's/^GenericName\[ru\]=//p' packaging/io.github.lorit.lorit.desktop)" \
  -D IconFile="$PWD/packaging/windows/lorit.ico" \
  packaging/windows/lorit.wxs "$stage/files.wxs"

ls -l "dist/$name.zip" "dist/$name.msi"
