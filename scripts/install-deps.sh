#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program.
# Only what is missing is installed; runs apt through sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libgtest-dev googletest libbenchmark-dev time
  clang libclang-rt-dev clang-tidy clang-format
  xvfb xauth fonts-dejavu-core
  dbus dbus-bin at-spi2-core python3-pyatspi xdotool
  desktop-file-utils appstream dpkg-dev file
)
# The core's tests on other targets (scripts/test-targets.sh): an aarch64
# cross compiler, qemu-user to run what it builds, GoogleTest's sources.
packages+=(g++-aarch64-linux-gnu qemu-user googletest)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
