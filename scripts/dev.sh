#!/usr/bin/env bash
# Set up a fresh Debian machine for Zelvarin, build it, then either start the
# main program ("run") or run every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
case "$mode" in run|test|build) ;; *) echo "usage: $0 run|test|build" >&2; exit 2 ;; esac

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core fonts-liberation2
  locales poppler-utils
  zlib1g-dev libpng-dev libjpeg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests run the number and file routines again under a comma-decimal
# locale to prove that nothing depends on the process locale.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  $SUDO sed -i 's/^# *\(es_ES.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

BUILD=${ZEL_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# CMAKE_BUILD_PARALLEL_LEVEL limits the build jobs (all cores by default).
cmake --build "$BUILD" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

case "$mode" in
  run)
    exec "$BUILD/bin/zelvarin" "${@:2}" ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    cd "$BUILD"
    ctest --output-on-failure -j "$(nproc)" --timeout 600 ;;
esac
