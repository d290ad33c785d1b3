#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/install-deps.sh [extra-package ...]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libjsoncpp-dev
  libpulse-dev libfftw3-dev pulseaudio libcurl4-openssl-dev libssl-dev
  dbus-daemon dbus-bin
  qt6-base-dev qt6-l10n-tools fonts-dejavu-core
  fonts-noto-core fonts-droid-fallback
  xvfb xauth
  eatmydata
  libx11-dev libxi-dev libxtst-dev
  libasound2-dev libudev-dev
  pipewire pipewire-bin libpipewire-0.3-dev libspa-0.2-dev libspa-0.2-modules
  dpkg-dev scdoc appstream desktop-file-utils man-db groff-base zsh
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
