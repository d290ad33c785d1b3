#!/usr/bin/env bash
# The test command: installs what is missing, builds with AddressSanitizer +
# UndefinedBehaviorSanitizer and runs every test (the fuzz corpora among
# them); then builds the test programs whose code runs threads with
# ThreadSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
# Interface tests draw offscreen: no display needed.
# The tests write many documents, and each write waits until the disk has
# it (fsync): a fifth of a second on some machines. The tests' files are
# thrown away, so eatmydata makes that wait a no-op for them (a preloaded
# library, which AddressSanitizer must be told to accept).
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0" UBSAN_OPTIONS="print_stacktrace=1" \
  eatmydata ctest --preset asan -j"$jobs"

# Test programs whose code runs threads: the workers, the channels, the
# preview and effect threads, the scan and sync workers, the recorder, the
# update session, the equaliser chain. The Qt interface is not built for
# ThreadSanitizer: it only starts those threads and takes their reports.
tsan_targets=(test_hid test_sim test_protocol test_monitor test_lighting test_devices test_keyboard_lighting test_audio test_update test_headset_equaliser)
# Qt is not built for ThreadSanitizer: calls from inside it are not watched
# (scripts/tsan-qt.supp).
tsan_options="halt_on_error=1 die_after_fork=0 suppressions=$PWD/scripts/tsan-qt.supp"

cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs" --target "${tsan_targets[@]}"
for target in "${tsan_targets[@]}"; do
  echo "== ThreadSanitizer: $target"
  TSAN_OPTIONS="$tsan_options" eatmydata "build/tsan/tests/${target#test_}/$target" --gtest_brief=1
done
