#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds incrementally and
# runs every test; then
# builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan) and runs the tests there too, the real-window ones excepted.
# Arguments go to both ctest runs (for example -R tst_numbers).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
jobs="$(nproc)"

echo "== Formatting"
scripts/check-format.sh

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build-tests --parallel "$jobs"
status=0
ctest --test-dir build-tests --output-on-failure --parallel "$jobs" "$@" || status=$?

echo "== Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DPODBOR_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS >/dev/null
cmake --build build-asan --parallel "$jobs"
# Leak checking stays on; no suppressions are needed. Every finding ends the
# test with its report.
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" -LE e2e "$@" || status=$?

exit "$status"
