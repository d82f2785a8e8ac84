#!/usr/bin/env bash
# Builds the Debian package podbor_<version>_<arch>.deb in build-package/ and
# prints its path. Installs what is missing first (as root or through sudo).
#   packaging/build-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build

# cpack's DEB generator needs dpkg-shlibdeps (dpkg-dev) and file(1) to list
# the shared libraries the executable depends on.
missing=()
for p in dpkg-dev file; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package --parallel "$(nproc)"
(cd build-package && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
deb=$(ls -t build-package/podbor_"${version}"-*_*.deb | head -n 1)
echo "$(pwd)/$deb"
