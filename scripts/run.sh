#!/usr/bin/env bash
# The main job: installs what is missing, builds, and starts the tray program
# with the simulated mouse attached (zintor --demo). Without a display it runs
# on a virtual X server (xvfb-run), or else draws the window into a PNG.
# Extra arguments go to zintor (for example --only-sim, --sim mouse-receiver).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
# Only the program it starts: the test programs are the test command's job.
cmake --build --preset default -j"$(nproc)" --target zintor

zintor=build/default/tools/zintor/zintor
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$zintor" --demo "$@"
elif command -v xvfb-run >/dev/null; then
  echo "No display here: zintor runs on a virtual X server (Xvfb). Stop it with Ctrl-C."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$zintor" --demo --report-startup "$@"
else
  picture=build/zintor-demo.png
  "$zintor" --demo "$@" --screenshot "$picture"
  echo "No display and no xvfb-run: the main window was drawn into $picture"
fi
