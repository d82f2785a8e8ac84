#!/usr/bin/env bash
# Builds the Debian package with packaging/build-deb.sh in BUILD_DIR and
# checks what a Debian maintainer checks: lintian says nothing, the manual
# pages read as pages with a whatis entry, the changelog matches the
# package's version, and the copyright file and the AppStream metadata name
# the licence of LICENSE.
#   check_package.sh BUILD_DIR
# Exit code 77 (skipped) when the packaging tools are not installed.
set -euo pipefail
build=${1:?build folder}
root=$(cd "$(dirname "$0")/../.." && pwd)

for tool in lintian dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file pandoc appstreamcli desktop-file-validate man lexgrog; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup.sh package installs the packaging tools)"
    exit 77
  fi
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb=$("$root"/packaging/build-deb.sh "$build" | tail -n 1)
[ -f "$deb" ] || { echo "FAIL: packaging/build-deb.sh printed no package: $deb"; exit 1; }
echo "package: $deb"

# build-deb.sh already fails on errors and warnings; silent means no tag at
# all at lintian's default level, overridden ones aside.
said=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges is not recommended!$' || true)
[ -z "$said" ] || fail "lintian says:"$'\n'"$said"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

for file in usr/bin/podbor \
            usr/share/man/man1/podbor.1.gz usr/share/man/ru/man1/podbor.1.gz \
            usr/share/doc/podbor/changelog.Debian.gz usr/share/doc/podbor/copyright \
            usr/share/metainfo/example.orvit.podbor.metainfo.xml \
            usr/share/applications/example.orvit.podbor.desktop; do
  [ -f "$tree/$file" ] || fail "the package lacks /$file"
done

for page in usr/share/man/man1/podbor.1.gz usr/share/man/ru/man1/podbor.1.gz; do
  [ -f "$tree/$page" ] || continue
  zcat "$tree/$page" > "$tree/page.1"
  # groff's complaints, as lintian's manpage check gathers them.
  complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$tree/page.1" 2>&1 >/dev/null || true)
  [ -z "$complaints" ] || fail "/$page: man complains: $complaints"
  whatis=$(lexgrog "$tree/page.1" 2>&1 || true)
  [[ "$whatis" == *': "podbor - '* ]] || fail "/$page: no whatis entry \"podbor - ...\": $whatis"
  ! grep -q '\\\[u[0-9A-F]' "$tree/page.1" || fail "/$page: letters left as groff escapes"
  # What the page has to tell: the commands and options, the blanks, the
  # reports folder and how long reports are kept.
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$tree/page.1" 2>/dev/null)
  for told in 'summary [-o' 'size [-o' 'size --template' '--help' '--version' '.teo' '256' \
              'XDG_RUNTIME_DIR/podbor-reports' '.cache' ' 30 '; do
    grep -qF -e "$told" <<<"$text" || fail "/$page does not tell \"$told\""
  done
  for code in 0 1 2; do
    grep -qE "^ +$code {2,}[^ ]" <<<"$text" || fail "/$page does not explain exit code $code"
  done
done

package_version=$(dpkg-deb -f "$deb" Version)
if [ -f "$tree/usr/share/doc/podbor/changelog.Debian.gz" ]; then
  zcat "$tree/usr/share/doc/podbor/changelog.Debian.gz" > "$tree/changelog"
  changelog_version=$(dpkg-parsechangelog -l "$tree/changelog" -S Version)
  [ "$changelog_version" = "$package_version" ] \
    || fail "changelog.Debian's latest entry is $changelog_version, the package is $package_version"
fi

# LICENSE is the GPL version 3; the copyright file and the metadata say "or later".
grep -q 'GNU GENERAL PUBLIC LICENSE' "$root/LICENSE" && grep -q 'Version 3, 29 June 2007' "$root/LICENSE" \
  || fail "LICENSE is not the GNU GPL version 3"
copyright=$tree/usr/share/doc/podbor/copyright
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
  for licensed in '^Files: \*$' 'resources/pictures/\*\.jpg' 'resources/pictures/src/\*\.svg' 'packaging/icons/\*'; do
    grep -q "$licensed" "$copyright" || fail "the copyright file does not cover $licensed"
  done
  licences=$(sed -n 's/^License: //p' "$copyright" | sort -u)
  [ "$licences" = "GPL-3+" ] || fail "the copyright file names licences other than GPL-3+: $licences"
fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$tree/usr/share/metainfo/example.orvit.podbor.metainfo.xml" \
  || fail "the AppStream metadata does not name GPL-3.0-or-later"

[ "$failures" -eq 0 ] || exit 1
echo "package checked"
