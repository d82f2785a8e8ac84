#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on everything) and runs each for a bounded time.
# Inputs that reach new code are merged into fuzz/corpus/<target>/, which is
# kept in the repository; a crash or a broken property stops that target and
# leaves the input in build-fuzz/artifacts/.
#
#   fuzz/run.sh                      every target, 60 s each
#   fuzz/run.sh 600                  every target, 600 s each (or FUZZ_SECONDS=600)
#   fuzz/run.sh 30 fuzz_blank_codec  one target
#
# Installs what is missing first (scripts/setup.sh fuzz: the build packages,
# clang and its runtime libraries).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FUZZ_SECONDS:-60}}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_read_number fuzz_format_general fuzz_blank_codec)

scripts/setup.sh fuzz

build="build-fuzz"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPODBOR_FUZZERS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
  corpus="fuzz/corpus/$target"
  found="$build/corpus/$target"
  mkdir -p "$corpus" "$found"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/artifacts/$target-")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  echo "== $target: $seconds s"
  if "$build/fuzz/$target" "${options[@]}" "$found" "$corpus"; then
    # Keep in the committed corpus only what reaches code it did not reach yet.
    "$build/fuzz/$target" -merge=1 "$corpus" "$found" 2>&1 | grep -E 'MERGE-OUTER: [0-9]+ new files' || true
  else
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "All fuzz targets ran $seconds s without a finding."
