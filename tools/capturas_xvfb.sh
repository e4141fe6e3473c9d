#!/usr/bin/env bash
# Pictures of every main-program window under a virtual X display with a
# window manager, at scale 1 and 1.5, with a fresh home folder:
#   tools/capturas_xvfb.sh [build-dir] [output folder]
# ZEL_CAPTURAS_CALCULA=1 (with ZEL_AUTO_ANSWER=1) presses each element
# window's CALCULAR first, so the pictures show its results;
# ZEL_CAPTURAS_VENTANAS=HMEN,MURC takes only those windows.
# Needs the Debian packages xvfb, xauth and openbox (not part of the set-up:
# this is a look for developers, not a CI step). Each window's line says
# whether it lies wholly on screen; the pictures go to <output>/escala-<s>/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(realpath -m "${2:-build/capturas}")
bin=$(realpath "$build/bin")
for s in 1 1.5; do
  home=$(mktemp -d)
  mkdir -p "$out/escala-$s"
  echo "== escala $s"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  LANG=es_ES.UTF-8 QT_SCALE_FACTOR=$s ZEL_PROGRAM_DIR=$bin \
    xvfb-run -a -s "-screen 0 1366x900x24" bash -c \
      "openbox >/dev/null 2>&1 & sleep 1; '$bin/zel_capturas' '$out/escala-$s'" || true
  rm -rf "$home"
done
echo "pictures in $out"
