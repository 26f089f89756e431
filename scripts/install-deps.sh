#!/usr/bin/env bash
# Installs the Debian packages one or more purposes need; only what is
# missing is installed, through sudo when not root.
#
#   scripts/install-deps.sh run        # build and run the program
#   scripts/install-deps.sh run test   # ... and build and run every test
#   scripts/install-deps.sh package    # build and check the Debian package
#   scripts/install-deps.sh bench      # the programs bench/calc.sh compares with
#   scripts/install-deps.sh windows    # build for Windows (scripts/package-windows.sh)
#
# Each purpose has one list below; add a package to the list of the purpose
# that needs it. The package build's own dependencies are debian/control's
# Build-Depends, which `package` installs from there.
set -euo pipefail
cd "$(dirname "$0")/.."

# Building the program and running it: compiler, CMake, Qt 6 Widgets and SVG
# with the X11 and Wayland platform plugins, Qt's translations, and the
# window's font (Liberation Sans).
run=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland libgl-dev qt6-translations-l10n
  fonts-liberation2
)

# The test command on top of `run`: test and benchmark libraries, the
# Python cross-check, clang with its sanitizer runtime and linters, a virtual
# display with the accessibility stack, the Orca screen reader with
# speech-dispatcher (its sd_generic module writes what Orca says to a file),
# and the menu entry and AppStream validators; poppler's tools to read the
# saved reports back, and the X clipboard tool and LibreOffice Calc (without
# its desktop front end) to paste the copied tables into a real spreadsheet;
# the C library's locale sources, from which the command-line tests of lorit
# and lorit-calc build a KOI8-R locale of their own (localedef).
test=(
  python3 libgtest-dev googletest libbenchmark-dev time locales
  clang libclang-rt-dev clang-tidy clang-format
  xvfb xauth fonts-dejavu-core
  dbus dbus-bin at-spi2-core python3-pyatspi xdotool
  orca speech-dispatcher
  desktop-file-utils appstream dpkg-dev file
  poppler-utils xclip libreoffice-calc-nogui
)
# The window on a real Wayland compositor with XWayland (tests/desktop; its
# paste test uses the clipboard tool above).
test+=(weston xwayland)
# The core's tests on two more targets (scripts/test-targets.sh): an aarch64
# cross compiler and qemu-user to run what it builds; GoogleTest is built
# there from the sources of `googletest` above.
test+=(g++-aarch64-linux-gnu qemu-user)
# The Windows build's tests (scripts/test-windows.sh, which installs the
# `windows` list below for the build itself): Wine to run the programs and
# the installer, and xwd for screenshots of the window on Wine's desktop.
test+=(wine wine64 x11-apps)

# lorit-calc's benchmark (bench/calc.sh): mawk as a peer, hyperfine to time
# the programs side by side, /usr/bin/time for peak memory, and valgrind to
# count instructions (bench/README.md).
bench=(mawk hyperfine time valgrind)

# Building for Windows (scripts/package-windows.sh): the mingw-w64 cross
# compiler; Debian's Qt sources, unpacked by dpkg-source, built with Ninja
# against the host's Qt tools, and Qt's Russian texts; zip, and wixl with
# msitools' msibuild for the MSI. The sources come from the deb-src entry that this script
# adds (packaging/windows/debian-sources.sources) when apt has none.
windows=(
  build-essential cmake ninja-build dpkg-dev xz-utils
  g++-mingw-w64-x86-64-posix
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  zip wixl msitools
)

# Building the Debian package and checking it (lintian, hardening-check).
package=(
  build-essential dpkg-dev debhelper lintian devscripts
)

purposes=("$@")
((${#purposes[@]} > 0)) || purposes=(run)
wanted=()
for purpose in "${purposes[@]}"; do
  case $purpose in
    run) wanted+=("${run[@]}") ;;
    test) wanted+=("${test[@]}") ;;
    bench) wanted+=("${bench[@]}") ;;
    windows) wanted+=("${windows[@]}") ;;
    package)
      wanted+=("${package[@]}")
      # The Build-Depends of debian/control, without version constraints.
      wanted+=($(sed -n '/^Build-Depends:/,/^[A-Z]/{s/^Build-Depends://;/^[A-Z]/d;p}' debian/control |
        tr ',' '\n' | sed 's/(.*)//; s/<.*>//; s/[[:space:]]//g' | grep -v '^debhelper-compat$' | grep .))
      ;;
    *)
      echo "install-deps.sh: unknown purpose '$purpose' (run, test, package, bench or windows)" >&2
      exit 2
      ;;
  esac
done

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi

# Debian's source packages for the Windows build, from a sources file of
# their own, unless apt already knows where Qt's sources are.
for purpose in "${purposes[@]}"; do
  if [[ $purpose == windows ]] && ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
    echo "Adding Debian's source packages: /etc/apt/sources.list.d/lorit-deb-src.sources"
    "${as_root[@]}" cp packaging/windows/debian-sources.sources /etc/apt/sources.list.d/lorit-deb-src.sources
    "${as_root[@]}" apt-get update -q
  fi
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi
# One entry for each package, in the order first named.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
