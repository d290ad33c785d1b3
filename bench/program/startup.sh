#!/usr/bin/env bash
# Measures the tray program on the simulated mouse, drawing offscreen:
#   1. start-up to the first device page shown (from the launch, and as the
#      program counts it from its own start);
#   2. resident memory once started;
#   3. CPU used while it sits hidden in the tray with the mouse attached;
#   4. how long it takes to end on SIGTERM.
# Usage: bench/program/startup.sh [ZINTOR_BINARY] [SECONDS_OF_CPU_SAMPLE]
# Default binary: the release build (cmake --preset default; cmake --build --preset default --target zintor).
set -euo pipefail
cd "$(dirname "$0")/../.."

binary=${1:-build/default/tools/zintor/zintor}
sample_seconds=${2:-10}
[[ -x "$binary" ]] || { echo "no program at $binary (build the default preset first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"  # no session bus: the lock file keeps the instance
chmod 700 "$work"
ticks_per_second=$(getconf CLK_TCK)

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts zintor with the given options; sets $pid and $started_ms.
launch() {
  rm -f "$work/out"
  started_ms=$(now_ms)
  "$binary" --demo --only-sim --report-startup "$@" >"$work/out" 2>"$work/err" &
  pid=$!
}

# Waits for the first device page; prints both measures.
wait_for_page() {
  for _ in $(seq 1 3000); do
    if grep -q "first device page shown" "$work/out" 2>/dev/null; then
      local seen_ms inside
      seen_ms=$(now_ms)
      inside=$(sed -n 's/.*shown after \([0-9]*\) ms.*/\1/p' "$work/out")
      echo "start-up to the first device page: $((seen_ms - started_ms)) ms from launch (${inside} ms inside the program)"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "zintor ended early:" >&2; cat "$work/err" >&2; exit 1; }
    sleep 0.01
  done
  echo "no device page within 30 s" >&2
  exit 1
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

stop() {
  local t0
  t0=$(now_ms)
  kill -TERM "$pid"
  wait "$pid" || true
  echo "ended on SIGTERM after $(( $(now_ms) - t0 )) ms"
}

echo "== window shown"
launch
wait_for_page
sleep 2
echo "resident memory after start-up: $(awk '/VmRSS/ { print $2, $3 }' "/proc/$pid/status")"
stop

echo "== hidden in the tray, one mouse attached"
launch --tray
wait_for_page
sleep 2
before=$(cpu_ticks "$pid")
sleep "$sample_seconds"
after=$(cpu_ticks "$pid")
awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$sample_seconds" \
  'BEGIN { printf "CPU while hidden: %.2f %% of one core (%d ticks of 1/%d s in %d s)\n", 100 * t / hz / s, t, hz, s }'
echo "resident memory: $(awk '/VmRSS/ { print $2, $3 }' "/proc/$pid/status")"
stop
