#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; with --fix, formats them.
#   scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'fuzz/*.cpp' 'fuzz/*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/podbor-format.$$; then
  head -40 /tmp/podbor-format.$$ >&2
  rm -f /tmp/podbor-format.$$
  echo "Formatting differs from .clang-format; run scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/podbor-format.$$
echo "formatting: ok (${#files[@]} files)"
