#!/usr/bin/env bash
# Builds the Debian package podbor_<version>_<arch>.deb in build-package/ and
# prints its path. Installs what is missing first (as root or through sudo).
#   packaging/build-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package --parallel "$(nproc)"
(cd build-package && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
deb=$(ls -t build-package/podbor_"${version}"-*_*.deb | head -n 1)
echo "$(pwd)/$deb"
