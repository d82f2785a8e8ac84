#!/usr/bin/env bash
# Builds the Debian package podbor_<version>_<arch>.deb, checks it and prints
# its path. Installs what is missing first (as root or through sudo).
#   packaging/build-deb.sh [BUILD_DIR]     default build-package/
# The checks: lintian (any error or warning fails the build), appstreamcli on
# the AppStream metadata and desktop-file-validate on the menu entry, both as
# the package installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
scripts/setup.sh package

# Debian's hardening flags (stack protector, fortified functions, read-only
# relocations bound at start) from dpkg-buildflags; optimisation stays the
# Release build's, and no debug information is built only to be stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPODBOR_PACKAGE=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# A package left from an earlier build must not be taken for this one.
rm -f "$build"/podbor_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build"/CMakeCache.txt)
deb=$(ls "$build"/podbor_"${version}"-*_*.deb)

echo "== lintian" >&2
lintian --fail-on error,warning "$deb" >&2

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
echo "== appstreamcli validate" >&2
# Any finding but a pedantic hint fails. The maker's domain orvit.example has
# the reserved top-level domain .example, which the validator does not know,
# so it cannot tell that the id example.orvit.podbor is reverse-DNS.
appstream=(--no-net --strict --override=cid-maybe-not-rdns=pedantic)
appstreamcli validate "${appstream[@]}" "$tree"/usr/share/metainfo/*.metainfo.xml >&2
appstreamcli validate-tree "${appstream[@]}" "$tree" >&2
echo "== desktop-file-validate" >&2
desktop-file-validate "$tree"/usr/share/applications/*.desktop >&2

echo "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"
