#!/usr/bin/env bash
# Builds kestrune and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-asan and runs every test headless. Fails when a test fails or when
# any sanitizer report was written or printed, by a test or by a program a test
# started (AddressSanitizer's reports go to files, so that a test that keeps its
# child's output to itself cannot hide one).
# KESTRUNE_JOBS bounds build and test parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs="${KESTRUNE_JOBS:-$(nproc)}"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUNE_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"

reports=build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=$?

shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for report in "${found[@]}"; do
    echo "==== $report" >&2
    cat "$report" >&2
  done
  echo "${#found[@]} sanitizer report(s) in $reports" >&2
  status=1
fi
# UndefinedBehaviorSanitizer writes its reports to standard error whatever
# log_path says; what a test or a program it let through printed is in the log.
test_log=build-asan/Testing/Temporary/LastTest.log
if grep -qE 'runtime error:|ERROR: (Address|Leak)Sanitizer|SUMMARY: UndefinedBehaviorSanitizer' "$test_log"; then
  grep -nE -A12 'runtime error:|ERROR: (Address|Leak)Sanitizer' "$test_log" >&2 || true
  echo "sanitizer report(s) in the test output ($test_log)" >&2
  status=1
fi
exit "$status"
