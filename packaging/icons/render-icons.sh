#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from podbor.svg (rsvg-convert,
# package librsvg2-bin). The PNGs are kept in the tree, so a build does not need it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" podbor.svg --output "podbor-$size.png"
done
