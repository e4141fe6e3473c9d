#!/usr/bin/env bash
# Times what CI does, on 2 cores, from fresh clones of a commit:
#   1. cold build: fresh clone, empty compiler cache (scripts/dev.sh build);
#   2. warm rebuild: touch one element's calculation file, rebuild and relink;
#   3. full test run (ctest, as scripts/dev.sh test runs it);
#   4. warm-cache build: a second fresh clone in another folder, same cache.
# and prints the four figures: wall seconds, and in brackets the CPU seconds
# (user + system) they took, which a busy machine disturbs less. Needs the set-up done once
# (scripts/dev.sh installs the packages). Nothing outside a temporary folder is
# touched: the cache used is a new, empty one, not the user's.
#
#   bash tools/tiempos_build.sh [REPO [COMMIT]]      (default: this repo, HEAD)
#
# ZEL_TIEMPOS_CPUS (default 0,1) picks the cores; ZEL_TIEMPOS_KEEP=1 keeps the
# temporary folder; ZEL_TIEMPOS_TOUCH names the touched file.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
repo=${1:-$here}
rev=${2:-HEAD}
cpus=${ZEL_TIEMPOS_CPUS:-0,1}
touched=${ZEL_TIEMPOS_TOUCH:-concrete/calc_viga.cpp}
rev=$(git -C "$repo" rev-parse "$rev")

work=$(mktemp -d "${TMPDIR:-/tmp}/zel-tiempos.XXXXXX")
if [ "${ZEL_TIEMPOS_KEEP:-0}" != 1 ]; then trap 'rm -rf "$work"' EXIT; fi

# An empty cache of our own, in place of the user's.
export CCACHE_DIR=$work/ccache
mkdir -p "$CCACHE_DIR"
export CI=true
unset ZEL_BUILD_DIR CMAKE_BUILD_PARALLEL_LEVEL ZEL_JOBS
on_cpus() { taskset -c "$cpus" "$@"; }

clone() {
  git clone -q --no-local "$repo" "$1"
  git -C "$1" checkout -q "$rev"
}

# secs LABEL LOG CMD...: runs CMD, logs its output, prints its wall time in
# seconds and the CPU time (user + system) that it took: "95 (170 CPU)".
# The wall seconds alone go to LOG.secs for the sums.
secs() {
  local label=$1 log=$2; shift 2
  local t0 t1 c0 c1
  t0=$(date +%s.%N)
  times >"$log.t0"  # the builtin, in this shell: its children's CPU so far
  if ! "$@" >"$log" 2>&1; then
    echo "$label failed; last lines of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
  t1=$(date +%s.%N)
  times >"$log.t1"
  c0=$(cpu_children <"$log.t0")
  c1=$(cpu_children <"$log.t1")
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f", b - a }' >"$log.secs"
  awk -v a="$t0" -v b="$t1" -v c="$c0" -v d="$c1" 'BEGIN { printf "%.0f s (%.0f s CPU)", b - a, d - c }'
}
# The children's user + system seconds from the output of `times`.
cpu_children() {
  awk 'NR == 2 { n = 0; for (i = 1; i <= 2; i++) { split($i, a, "m"); sub("s", "", a[2]); n += a[1] * 60 + a[2] } print n }'
}

echo "Timing $rev on cores $cpus (work folder $work)"
clone "$work/a"
cold=$(secs "cold build" "$work/cold.log" on_cpus bash "$work/a/scripts/dev.sh" build)
echo "  cold build, empty cache:        $cold"

sleep 1  # the touch must be newer than the objects on a coarse-clock file system
touch "$work/a/$touched"
warm=$(secs "warm rebuild" "$work/warm.log" on_cpus cmake --build "$work/a/build")
steps=$(grep -c '^\[' "$work/warm.log" || true)
echo "  rebuild after touching $touched: $warm, $steps steps"

# As scripts/dev.sh runs them: half as many jobs again as the cores it may use.
tests=$(cd "$work/a/build" && QT_QPA_PLATFORM=offscreen secs "test run" "$work/tests.log" \
  on_cpus sh -c 'ctest -j "$(($(nproc) * 3 / 2))" --timeout 600 --output-on-failure')
summary=$(grep -E 'tests passed' "$work/tests.log" | tail -n 1)
echo "  full test run:                  $tests; $summary"

clone "$work/b"
second=$(secs "warm-cache build" "$work/second.log" on_cpus bash "$work/b/scripts/dev.sh" build)
echo "  fresh clone, warm cache:        $second"

if command -v ccache >/dev/null; then
  echo "  cache: $(ccache -s 2>/dev/null | grep -E '^ *(Hits|Misses):' | tr -s ' ' | paste -sd';')"
fi
w() { cat "$work/$1.log.secs"; }
echo "CI run (build + tests): $(($(w cold) + $(w tests))) s with an empty cache, $(($(w second) + $(w tests))) s with a warm one"
