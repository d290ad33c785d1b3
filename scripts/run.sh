#!/usr/bin/env bash
# The main job: installs what is missing, builds, and shows the simulated
# mouse as the program finds it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"

echo "Devices found (simulated mouse):"
build/default/tools/zintorctl/zintorctl --only-sim --sim mouse list
