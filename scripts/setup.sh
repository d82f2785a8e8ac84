#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
#   scripts/setup.sh build   what building and running the program needs
#   scripts/setup.sh test    the above plus what the test suites need
#   scripts/setup.sh package what building the Debian package needs
#   scripts/setup.sh bench   what the benchmarks need
#   scripts/setup.sh fuzz    what the fuzzers need (clang)
set -euo pipefail

build_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libxlsxwriter-dev
  fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n
)
run_packages=(libreoffice-calc)
test_packages=(python3-openpyxl xvfb xdotool xclip clang-format
  libreoffice-calc openbox wmctrl x11-xkb-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi)

packages=("${build_packages[@]}")
case "${1:-build}" in
  build) packages+=("${run_packages[@]}") ;;
  test) packages+=("${test_packages[@]}") ;;
  # cpack's DEB generator lists the executable's libraries with
  # dpkg-shlibdeps (dpkg-dev) and file(1); pandoc writes the manual pages;
  # the package is checked with lintian, appstreamcli and desktop-file-validate.
  package) packages+=(dpkg-dev file pandoc lintian appstream desktop-file-utils) ;;
  # The start is timed under a real X server.
  bench) packages+=(libbenchmark-dev xvfb) ;;
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
  *) echo "usage: $0 build|test|package|bench|fuzz" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "run as root or install sudo: need ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
