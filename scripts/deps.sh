#!/usr/bin/env bash
# Installs every Debian package the project needs; prints nothing and runs nothing when they are all
# present. Only a first installation needs root: run as another user, it asks sudo for the apt steps.
# deps.sh --list prints the package names, one per line.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache clang-format universal-ctags
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  libsqlite3-dev libhpdf-dev libxlsxwriter-dev nettle-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth poppler-utils gnumeric
  dpkg-dev file desktop-file-utils lintian help2man
  util-linux passwd acl
  postgresql libpq-dev openssl
)
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  # A real package name, never a virtual one: a virtual package is never "installed" and would be
  # installed again at every run.
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
