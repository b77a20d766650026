#!/usr/bin/env bash
# Installs the Debian packages the lessons need to build, run and be tested,
# skipping the download when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libcairo2-dev libfontconfig1-dev libfreetype6-dev
  fonts-ipafont-gothic fonts-liberation
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth libx11-dev xdotool
  dpkg-dev file desktop-file-utils libxml2-utils
  ibus ibus-mozc fcitx5 fcitx5-mozc dbus-daemon dbus-bin
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
