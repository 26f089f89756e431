#!/usr/bin/env bash
# The Windows build's tests under Wine; called by scripts/test.sh. Makes the
# zip and the MSI (scripts/package-windows.sh, which builds Qt for Windows
# the first time), builds the tests with the "windows" preset and runs them
# through Wine (tests/windows/wine-run.sh): the core's tables, the
# cross-check of the number texts and of lorit-calc.exe with the Python
# model, the window's QtTest tests on the offscreen platform, lorit-calc.exe
# against the Linux build, the window from the zip on Wine's desktop and the
# MSI installed and removed. Every test has a time limit; the Wine servers
# started here are ended here. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
./scripts/package-windows.sh
LORIT_WINDOWS_QT=$(./scripts/windows-qt.sh)
export LORIT_WINDOWS_QT
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
# The build's Wine prefix, made once before the tests start their programs,
# and its Wine server kept running while they do: a program started just as
# the server of the last one ends on its own loses its connection.
# The prefix's own programs (services.exe and the like) are started once
# under that server with no test's output open, which they would hold open.
build-windows/wine-run.sh cmd /c exit
export WINEPREFIX=$PWD/build-windows/wine-prefix
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -w
wineserver -p
build-windows/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1
status=0
ctest --preset windows -j "$jobs" || status=$?
echo "test-windows.sh: $((SECONDS - started)) s"
exit "$status"
