#!/usr/bin/env bash
# Installs the Debian packages the build needs, each only when it is missing.
# Shared by ./play and ./test; safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libbz2-dev libenet-dev
  libsdl2-dev libsdl2-mixer-dev
  libfreetype-dev fonts-dejavu-core
  libegl-mesa0 libgl1-mesa-dri libepoxy-dev
  clang libclang-rt-14-dev
  locales
  libsqlite3-dev libpq-dev libssl-dev postgresql
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
