#!/usr/bin/env bash
# The test command: installs what is missing, builds with AddressSanitizer +
# UndefinedBehaviorSanitizer and runs every test; the threaded units are also
# built and run under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

# Test programs whose code runs threads.
tsan_targets=(test_hid test_sim test_protocol test_monitor test_lighting test_devices test_device_pages test_program test_keyboard_lighting test_audio test_update test_update_page test_headset_equaliser)
# Qt is not built for ThreadSanitizer: calls from inside it are not watched
# (scripts/tsan-qt.supp). A page test starts the render tool (fork, exec).
tsan_options="halt_on_error=1 die_after_fork=0 suppressions=$PWD/scripts/tsan-qt.supp"

cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs" --target "${tsan_targets[@]}"
for target in "${tsan_targets[@]}"; do
  echo "== ThreadSanitizer: $target"
  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="$tsan_options" "build/tsan/tests/${target#test_}/$target" --gtest_brief=1
done

# The fuzz harnesses, built with clang, each run over its corpus for a
# bounded number of runs.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs" --target fuzzers
ctest --preset fuzz -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
# Interface tests draw offscreen: no display needed.
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --preset asan -j"$jobs"
