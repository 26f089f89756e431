#!/usr/bin/env bash
# Installs the Debian packages one or more purposes need; only what is
# missing is installed, through sudo when not root.
#
#   scripts/install-deps.sh run        # build and run the program
#   scripts/install-deps.sh run test   # ... and build and run every test
#   scripts/install-deps.sh package    # build and check the Debian package
#   scripts/install-deps.sh bench      # the programs bench/calc.sh compares with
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

# lorit-calc's benchmark (bench/calc.sh): mawk as a peer, hyperfine to time
# the programs side by side, /usr/bin/time for peak memory, and valgrind to
# count instructions (bench/README.md).
bench=(mawk hyperfine time valgrind)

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
    package)
      wanted+=("${package[@]}")
      # The Build-Depends of debian/control, without version constraints.
      wanted+=($(sed -n '/^Build-Depends:/,/^[A-Z]/{s/^Build-Depends://;/^[A-Z]/d;p}' debian/control |
        tr ',' '\n' | sed 's/(.*)//; s/<.*>//; s/[[:space:]]//g' | grep -v '^debhelper-compat$' | grep .))
      ;;
    *)
      echo "install-deps.sh: unknown purpose '$purpose' (run, test, package or bench)" >&2
      exit 2
      ;;
  esac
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

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
