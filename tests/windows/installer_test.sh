#!/usr/bin/env bash
# The MSI as a Windows administrator uses it: installed silently into a new
# Wine prefix (msiexec /i /qn), the programs are under Program Files with a
# Start-menu shortcut and an uninstall entry, and the installed lorit-calc
# runs; then removed silently (msiexec /x /qn), leaving no program file and
# no shortcut behind.
#
# Usage: installer_test.sh MSI PREFIX_SCRIPT
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../session.sh"
msi=$1 make_prefix=$2
[[ -f $msi ]] || skip "no $msi yet: scripts/package-windows.sh makes it"
need_tools wine

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
bash "$make_prefix" "$WINEPREFIX" || exit 1
# The prefix's Wine server stays until the end: a program started just as
# the server of the last one ends on its own loses its connection.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
installed=$WINEPREFIX/drive_c/Program\ Files/Lorit
# The Start menu of all users on Windows; Wine puts an installer's shortcuts
# into the user's own.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Лорит.lnk"
  "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Лорит.lnk")
has_shortcut() { [[ -f ${shortcuts[0]} || -f ${shortcuts[1]} ]]; }

timeout 120 wine msiexec /i "$msi" /qn
status=$?
((status == 0)) || fail "msiexec /i exited with $status"
for file in lorit.exe lorit-calc.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll libstdc++-6.dll qt.conf licenses/LICENSE; do
  [[ -f $installed/$file ]] || fail "not installed: Program Files\\Lorit\\$file"
done
has_shortcut || fail "no Start-menu shortcut Лорит"
# The uninstall entry as the registry file holds it once Wine has written
# it: "Лорит" in Wine's escapes.
timeout 30 wineserver -w
grep -q '^"DisplayName"="\\x41b\\x43e\\x440\\x438\\x442"' "$WINEPREFIX/system.reg" ||
  fail "no uninstall entry named Лорит"
version=$(timeout 60 wine "C:\\Program Files\\Lorit\\lorit-calc.exe" --version | tr -d '\r')
[[ $version =~ ^lorit-calc\ [0-9]+\.[0-9]+$ ]] || fail "the installed lorit-calc says '$version'"
((failures == 0)) && echo "ok   installed: $(find "$installed" -type f | wc -l) files, shortcut, uninstall entry; $version"

timeout 120 wine msiexec /x "$msi" /qn
status=$?
((status == 0)) || fail "msiexec /x exited with $status"
left=$(find "$installed" -type f 2>/dev/null | wc -l)
((left == 0)) || fail "$left program files left after removal"
! has_shortcut || fail "the Start-menu shortcut is left after removal"
((failures == 0)) && echo "ok   removed: no program file or shortcut left"
echo "$failures failed"
((failures == 0))
