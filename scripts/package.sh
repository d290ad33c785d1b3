#!/usr/bin/env bash
# Builds the Debian package from a release build: build/package/zintor_VERSION_ARCH.deb.
# Install it with: sudo apt install ./build/package/zintor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package -j"${JOBS:-$(nproc)}"
(cd build/package && cpack -G DEB)
ls build/package/zintor_*.deb
