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
# Qt's and mingw's DLLs are installed as they were built; their symbols are
# of no use to a user.
find "$stage/$name" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

mkdir -p dist
rm -f "dist/$name.zip" "dist/$name.msi"
(cd "$stage" && zip -q -r -X -9 "$OLDPWD/dist/$name.zip" "$name")

# The installer: the folder's files as wixl-heat lists them, and the product
# around them (packaging/windows/lorit.wxs), with these texts.
product=Лорит
manufacturer=$(sed -n 's/^Copyright ([cC]) [0-9-]* //p' LICENSE)
description=$(sed -n 's/^GenericName\[ru\]=//p' packaging/io.github.lorit.lorit.desktop)
downgrade="Установлена более новая версия программы «$product»."
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<Include>'
  for text in ProductName="$product" Manufacturer="$manufacturer" Description="$description" \
    DowngradeMessage="$downgrade"; do
    echo "  <?define ${text%%=*}=\"${text#*=}\"?>"
  done
  echo '</Include>'
} >"$stage/texts.wxi"
(cd "$stage" && find "$name" | sort |
  wixl-heat --prefix "$name/" --directory-ref INSTALLDIR --component-group ProgramFiles \
    --var var.SourceDir --win64 >files.wxs)
cp packaging/windows/lorit.wxs packaging/windows/lorit.ico "$stage/"
msi=$stage/$name.msi
(cd "$stage" && LC_ALL=C.UTF-8 wixl --arch x64 -o "$msi" -I . \
  -D SourceDir="$name" -D Version="$version" -D Win64=yes -D IconFile=lorit.ico \
  lorit.wxs files.wxs)
# wixl leaves the database's code page neutral and drops from its tables
# every text that ASCII lacks (the summary keeps them): the code page is set
# to Cyrillic (1251) and the Russian texts are written into the tables.
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
msibuild "$msi" -i "$stage/_ForceCodepage.idt"
sql() { LC_ALL=C.UTF-8 msibuild "$msi" -q "$1"; }
sql "UPDATE \`Property\` SET \`Value\` = '$product' WHERE \`Property\` = 'ProductName'"
sql "UPDATE \`Shortcut\` SET \`Name\` = 'Lorit|$product', \`Description\` = '$description'
     WHERE \`Shortcut\` = 'LoritShortcut'"
sql "UPDATE \`LaunchCondition\` SET \`Description\` = '$downgrade'
     WHERE \`Condition\` = 'NOT WIX_DOWNGRADE_DETECTED'"
mv "$msi" dist/

ls -l "dist/$name.zip" "dist/$name.msi"
