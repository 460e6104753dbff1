#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Idempotent: only missing packages are installed. Run as root (or with sudo present).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsqlite3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev
  python3 python3-dbfread python3-pyftpdlib
  xvfb xauth fonts-liberation2
  poppler-utils qpdf
  # the user-road suite: a real X display, the accessibility bus and screenshots
  dbus dbus-x11 at-spi2-core python3-pyatspi
  x11-apps x11-utils xdotool imagemagick
  # Qt's own Polish texts (file dialogs, standard buttons), SVG icons, the icon theme
  qt6-translations-l10n libqt6svg6 breeze-icon-theme
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then SUDO=sudo; else
      echo "Missing packages: ${missing[*]}; run this script as root." >&2; exit 1; fi
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
