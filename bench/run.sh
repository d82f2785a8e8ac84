#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/), runs them and prints the
# table of medians against the goals (also kept in build-bench/results.md).
#   bench/run.sh [START_RUNS] [-- GOOGLE_BENCHMARK_ARGS...]
# START_RUNS: how many fresh starts of the program are timed (20 by default).
# Example: bench/run.sh 5 -- --benchmark_filter=Podbor
set -euo pipefail
cd "$(dirname "$0")/.."

start_runs=20
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then start_runs=$1; shift; fi
[ "${1:-}" = "--" ] && shift

scripts/setup.sh bench

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPODBOR_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target bench_podbor bench_start
out=build-bench/results
mkdir -p "$out"

echo "== Sizing, feasibility, reports, blanks (medians of 10 repetitions)"
./build-bench/bench/bench_podbor --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/micro.json" --benchmark_out_format=json "$@"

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

echo "== Start to the hub's first paint, Xvfb ($start_runs runs)"
DISPLAY=":$display" ./build-bench/bench/bench_start "$start_runs" | tee "$out/start-xvfb.txt"
echo "== Start to the hub's first paint, offscreen ($start_runs runs)"
QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_start "$start_runs" | tee "$out/start-offscreen.txt"

echo
/usr/bin/python3 bench/summarize.py "$out" | tee "$out/results.md"
