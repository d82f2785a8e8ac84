#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; extra arguments go to
# Google Benchmark (for example --benchmark_filter=Write).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q 'install ok installed' \
  || { apt-get update -q && apt-get install -y -q libbenchmark-dev; }
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPODBOR_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target bench_sizing_report
./build-bench/bench/bench_sizing_report --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
