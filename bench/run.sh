#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/), runs them and prints the
# table of medians against the goals (also kept in build-bench/results/results.md).
#   bench/run.sh [PAIRS] [--start-only] [-- GOOGLE_BENCHMARK_ARGS...]
# PAIRS: how many pairs of fresh starts, the floor's and the program's, are
# timed alternately (100 by default). --start-only skips the micro-benchmarks.
# Examples: bench/run.sh 20 --start-only
#           bench/run.sh 5 -- --benchmark_filter=Podbor
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=100
start_only=
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then pairs=$1; shift; fi
if [ "${1:-}" = "--start-only" ]; then start_only=1; shift; fi
[ "${1:-}" = "--" ] && shift

scripts/setup.sh bench

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPODBOR_BENCHMARKS=ON >/dev/null
targets=(bench_start bench_floor)
[ -z "$start_only" ] && targets+=(bench_podbor)
cmake --build build-bench --parallel "$(nproc)" --target "${targets[@]}"
out=build-bench/results
mkdir -p "$out"
rm -f "$out/micro.json" "$out/start-xvfb.txt" "$out/start-offscreen.txt"

if [ -z "$start_only" ]; then
  echo "== Sizing, feasibility, reports, blanks (medians of 10 repetitions)"
  ./build-bench/bench/bench_podbor --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/micro.json" --benchmark_out_format=json "$@"
fi

# The start is timed in a real X server without a window manager, and under
# the offscreen platform for comparison.
display=
for n in $(seq 140 170); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# A private runtime folder, as a desktop session has one (Qt warns without it).
runtime_dir=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR=$runtime_dir

# The program and the floor take turns in the same X server, so both see the
# same machine; the ratio per pair is what compares across machines.
echo "== Start to the first paint, program against the floor, Xvfb ($pairs pairs; load: $(cut -d' ' -f1-3 /proc/loadavg))"
DISPLAY=":$display" ./build-bench/bench/bench_start "$pairs" | tee "$out/start-xvfb.txt"
echo "== The same under the offscreen platform ($pairs pairs; load: $(cut -d' ' -f1-3 /proc/loadavg))"
QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_start "$pairs" | tee "$out/start-offscreen.txt"

echo
/usr/bin/python3 bench/summarize.py "$out" | tee "$out/results.md"
