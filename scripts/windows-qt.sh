#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own sources (qt6-base, the very
# version of the host's Qt tools) with mingw-w64, once, into a cache folder
# outside the project, and prints that folder.
#
#   scripts/windows-qt.sh            # prints e.g. ~/.cache/lorit/windows-qt/6.4.2+dfsg-10-1a2b3c4d5e6f
#
# The folder's name is a key made of the Qt source's version, the mingw
# compiler's version and every option below: a change to any of them builds
# Qt anew beside the old one, and an unchanged key reuses what was built.
# The build runs at the lowest priority; it takes 15 to 20 minutes on two
# cores. LORIT_WINDOWS_QT_CACHE names another cache folder. Expects the
# `windows` packages of scripts/install-deps.sh and a deb-src entry for
# Debian (scripts/package-windows.sh sees to both).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

cache=${LORIT_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorit/windows-qt}
jobs=$(nproc 2>/dev/null || echo 2)
toolchain=$top/cmake/x86_64-w64-mingw32.cmake

# qtbase for Windows as the program needs it: shared, the Widgets, Gui,
# PrintSupport and Test modules with the windows and offscreen platforms;
# without the modules and system libraries it does not use, and with Qt's
# own copies of the libraries that Windows lacks.
qtbase_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_glib=OFF -DFEATURE_jpeg=OFF -DFEATURE_pkg_config=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  # Debian's repack of the sources leaves out wintab, which tablet events need.
  -DFEATURE_tabletevent=OFF
  # PrintSupport does not link without direct2d; 6.4's Direct2D 1.1 paint
  # engine is not needed.
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
  # OpenGL off alone leaves dynamic GL on, and the windows platform plugin
  # then fails to compile.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  # Debian's patch for cross builds turns it on; it is a tool for Android.
  -DFEATURE_androiddeployqt=OFF
)
# The host's own Qt tools (moc, rcc, uic) and their CMake files.
host_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qtbase_version=$(source_version qt6-base-dev)
compiler_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix) \
$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)"

key=$(
  {
    echo "qt6-base $qtbase_version" "mingw $compiler_version"
    printf '%s\n' "${qtbase_options[@]}" "${host_options[@]}"
    cat "$toolchain"
  } | sha256sum | cut -c1-12
)
prefix=$cache/$qtbase_version-$key
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

echo "windows-qt.sh: building Qt $qtbase_version for Windows into $prefix" >&2
work=$cache/work-$key
# Qt is installed straight into its folder (its CMake files are written for
# it); the folder counts as built only once .complete is written last.
rm -rf "$work" "$prefix"
mkdir -p "$work"
trap 'rm -rf "$work"; [[ -f $prefix/.complete ]] || rm -rf "$prefix"' EXIT

# The sources exactly as Debian ships them, its patches applied.
(cd "$work" && apt-get source -q "qt6-base=$qtbase_version" >&2)
qtbase_src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

started=$SECONDS
nice -n 19 cmake -S "$qtbase_src" -B "$work/build-base" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${host_options[@]}" "${qtbase_options[@]}" >&2
nice -n 19 cmake --build "$work/build-base" -j "$jobs" >&2
cmake --install "$work/build-base" >&2

# The licences of what is shipped from here, for the program's folder.
mkdir -p "$prefix/licenses"
cp "$qtbase_src/debian/copyright" "$prefix/licenses/qt6-base.copyright"
cp "$qtbase_src/LICENSES/"*.txt "$prefix/licenses/" 2>/dev/null || true

echo "built in $((SECONDS - started)) s: Qt $qtbase_version, mingw $compiler_version" \
  >"$prefix/.complete.tmp"
mv "$prefix/.complete.tmp" "$prefix/.complete"
echo "windows-qt.sh: $(cat "$prefix/.complete")" >&2
echo "$prefix"
