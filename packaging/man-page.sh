#!/usr/bin/env bash
# Writes a manual page from its Markdown source, compressed as Debian ships it.
#   man-page.sh PANDOC SOURCE.md OUTPUT.gz FOOTER
# pandoc 2.17 writes every non-ASCII letter as a groff escape (\[u041D]);
# groff reads those, but man-db's whatis parser then finds no NAME section in
# a Russian page, so the escapes are turned back into UTF-8 text.
set -euo pipefail
pandoc=$1 source=$2 output=$3 footer=$4
"$pandoc" --standalone --from markdown-smart --to man --variable footer="$footer" "$source" \
  | perl -CSD -pe 's/\\\[u([0-9A-F]{4,6}(?:_[0-9A-F]{4,6})*)\]/join "", map { chr hex } split "_", $1/ge' \
  | gzip -9n > "$output.partial"
mv "$output.partial" "$output"
