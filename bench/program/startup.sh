#!/usr/bin/env bash
# Measures the tray program on the simulated mouse, drawing on an X server
# as a user's desktop does (a private Xvfb through xvfb-run; without it,
# offscreen, which paints differently, and says so):
#   1. start-up to the first device page painted with the profile's values
#      (from the launch, and as the program counts it from its own start),
#      and to the mouse's own values read from it;
#   2. resident memory once started;
#   3. CPU and wake-ups (context switches of all its threads) per second
#      with the window shown and the mouse's effect animating, with the
#      window shown and a still (steady) effect, with the keyboard's and the
#      pad's effects animating, and hidden in the tray;
#   4. the longest turn of the interface thread's event loop in each run;
#   5. how long it takes to end on SIGTERM.
# Usage: bench/program/startup.sh [ZINTOR_BINARY] [SECONDS_OF_SAMPLE]
# Default binary: the release build (cmake --preset default; cmake --build --preset default --target zintor).
set -euo pipefail
cd "$(dirname "$0")/../.."

# On a private X server unless one was chosen already.
if [[ -z "${ZINTOR_BENCH_DISPLAY_READY:-}" ]] && command -v xvfb-run >/dev/null; then
  export ZINTOR_BENCH_DISPLAY_READY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

binary=${1:-build/default/tools/zintor/zintor}
sample_seconds=${2:-10}
[[ -x "$binary" ]] || { echo "no program at $binary (build the default preset first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
if [[ -n "${DISPLAY:-}" ]]; then
  export QT_QPA_PLATFORM=xcb
  echo "drawing on the X server $DISPLAY"
else
  export QT_QPA_PLATFORM=offscreen
  echo "drawing offscreen (no X server: xvfb-run is missing); paint costs differ from a desktop's"
fi
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"  # no session bus: the lock file keeps the instance
chmod 700 "$work"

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
      inside=$(sed -n 's/.*first device page shown after \([0-9]*\) ms.*/\1/p' "$work/out")
      echo "start-up to the first device page painted with the profile's values: $((seen_ms - started_ms)) ms from launch (${inside} ms inside the program)"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "zintor ended early:" >&2; cat "$work/err" >&2; exit 1; }
    sleep 0.01
  done
  echo "no device page within 30 s" >&2
  exit 1
}

# CPU time of every thread in nanoseconds, as the scheduler counts it: the
# process's utime and stime are sampled at the clock tick, a dozen ticks in
# a sample at 1 %, too coarse to tell 0.9 % from 1.2 %.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'; }
# Context switches of every thread: each is a wake-up (or a preemption).
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n }'; }

# "thread-id<tab>switches<tab>name" for every thread, to tell whose wake-ups they are.
thread_switches() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v id="${task##*/}" -v name="$(cat "$task/comm" 2>/dev/null)" \
      '/ctxt_switches/ { n += $2 } END { printf "%s\t%d\t%s\n", id, n, name }' "$task/status" 2>/dev/null || true
  done
}

# CPU and wake-ups over the sample, then the wake-ups of each thread that woke.
sample() {
  local label=$1 t0 t1 s0 s1
  t0=$(cpu_ns "$pid")
  s0=$(switches "$pid")
  thread_switches "$pid" >"$work/threads0"
  sleep "$sample_seconds"
  t1=$(cpu_ns "$pid")
  s1=$(switches "$pid")
  thread_switches "$pid" >"$work/threads1"
  awk -v l="$label" -v t=$((t1 - t0)) -v w=$((s1 - s0)) -v s="$sample_seconds" \
    'BEGIN { printf "%s: CPU %.2f %% of one core, %.1f wake-ups/s (%.1f ms of CPU, %d switches in %d s)\n",
             l, 100 * t / 1e9 / s, w / s, t / 1e6, w, s }'
  # Threads that came during the sample count from 0.
  awk -F '\t' -v s="$sample_seconds" 'NR == FNR { before[$1] = $2; next }
    { n = $2 - before[$1]; if (n > 0) by[$3] += n }
    END { for (name in by) printf "  %8.1f/s  %s\n", by[name] / s, name }' \
    "$work/threads0" "$work/threads1" | sort -rn
}

stop() {
  local t0
  t0=$(now_ms)
  kill -TERM "$pid"
  wait "$pid" || true
  echo "ended on SIGTERM after $(( $(now_ms) - t0 )) ms"
  sed -n 's/^zintor: \(longest event-loop turn .*\)/\1/p' "$work/out"
}

# When the mouse's own values replaced the profile's on the page.
device_values() {
  sed -n "s/^zintor: \(the device's own values shown after [0-9]* ms\)/\1/p" "$work/out"
}

echo "== window shown, the mouse's effect animating"
launch
wait_for_page
sleep 2
device_values
echo "resident memory after start-up: $(awk '/VmRSS/ { print $2, $3 }' "/proc/$pid/status")"
sample "window shown, animating"
stop

# The program takes the lighting the mouse's record holds: a mouse made with
# the steady mode (code 0) shows a still effect.
echo "== window shown, a still effect"
launch --sim mouse:light=0
wait_for_page
sleep 2
sample "window shown, still effect"
stop

# The other devices' pictures: the keyboard's hundred keys and the pad's
# zones animate too.
for device in keyboard mouse-pad; do
  echo "== window shown, the $device's effect animating"
  launch --sim "$device"
  wait_for_page
  sleep 2
  sample "window shown, $device animating"
  stop
done

echo "== hidden in the tray, one mouse attached"
launch --tray
wait_for_page
sleep 2
sample "hidden in the tray"
echo "resident memory: $(awk '/VmRSS/ { print $2, $3 }' "/proc/$pid/status")"
stop
