#!/usr/bin/env bash
# Installs what packaging needs, builds the Debian package the Debian way
# (dpkg-buildpackage with debhelper, debian/), checks it with lintian and
# hardening-check, and leaves the .deb (and its -dbgsym package) in dist/.
# Exits non-zero when the build fails or lintian reports an error or warning.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh package

# dpkg-buildpackage writes its results next to the source folder; they are
# moved from there into dist/ by the names the .changes file lists.
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
changes=../lorit_${version}_${arch}.changes
dpkg-buildpackage -us -uc -b
rm -rf dist
mkdir -p dist
for f in $(sed -n '/^Files:/,/^[A-Z]/{/^ /p}' "$changes" | awk '{print $5}'); do
  mv "../$f" dist/
done
mv "$changes" dist/

deb=dist/lorit_${version}_${arch}.deb
echo "== lintian"
lintian --pedantic --display-info --fail-on error,warning "$deb"

echo "== hardening-check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
# Control-flow protection is left out of the verdict: our code is compiled
# with it, but Debian 12's C start-up files (crt1.o, crti.o, crtn.o) lack the
# IBT/SHSTK mark, so the linker leaves it off every program built there. The
# line is still printed.
for program in lorit lorit-calc; do
  hardening-check "$work/usr/bin/$program" || true
  hardening-check --quiet --nocfprotection "$work/usr/bin/$program"
done

# The window takes Liberation Sans from fonts-liberation2; a font built into
# the program would carry the font's copyright notice.
if dpkg-deb -c "$deb" | grep -Eqi '\.(ttf|otf)$' ||
  LC_ALL=C grep -qaF 'Digitized data copyright' "$work/usr/bin/lorit"; then
  echo "package.sh: the package carries a font of its own" >&2
  exit 1
fi

echo "== $(sha256sum "$deb")"
