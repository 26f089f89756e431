#!/bin/bash
# Makes a Wine prefix for the Windows tests, once: PREFIX [LOCPATH]
# - a 64-bit prefix without the .NET and HTML add-ons (which it would offer
#   to download);
# - fonts: a new prefix has none, so Liberation and DejaVu are copied into
#   C:\Windows\Fonts and the names Windows programs ask for ("MS Shell Dlg",
#   "MS Shell Dlg 2", "Segoe UI", "Tahoma") are mapped to Liberation Sans;
# - with LOCPATH, the C library's ru_RU.UTF-8 and en_US.UTF-8 locales built
#   there, from which Wine takes the Windows locale of LC_ALL or LANG.
# Writes PREFIX/.lorit-prefix last; run under a lock by wine-run.sh.
set -euo pipefail
prefix=$1
locpath=${2:-}
[[ -f $prefix/.lorit-prefix ]] && exit 0

if [[ -n $locpath ]]; then
  mkdir -p "$locpath"
  for locale in ru_RU en_US; do
    [[ -d $locpath/$locale.UTF-8 ]] || localedef -i "$locale" -f UTF-8 "$locpath/$locale.UTF-8"
  done
fi

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# No display: the prefix is made without windows.
DISPLAY= timeout 120 wineboot --init >/dev/null 2>&1
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
substitutes=$prefix/fonts.reg
{
  echo 'Windows Registry Editor Version 5.00'
  echo
  echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]'
  for name in "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI" "Tahoma"; do
    echo "\"$name\"=\"Liberation Sans\""
  done
} >"$substitutes"
timeout 60 wine regedit /S "$substitutes" >/dev/null 2>&1
timeout 30 wineserver -w
[[ -f $prefix/system.reg ]] || { echo "prefix.sh: wine made no prefix in $prefix" >&2; exit 1; }
touch "$prefix/.lorit-prefix"
