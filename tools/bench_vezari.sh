#!/usr/bin/env bash
# Times the works finder's search on a generated tree (every 97th folder a
# work, some hidden) beside `find` on the same tree, in paired runs.
#   bash tools/bench_vezari.sh [build-dir] [folders (100000)] [pairs (5)] [other vezari_busca]
# (another build's vezari_busca, given, runs in each pair too.)
# The tree is made in memory (/dev/shm) when there is room for it, otherwise
# in $TMPDIR (a million folders take about 4 GB of disk there and some
# minutes to make); VEZARI_BENCH_DIR=folder puts it elsewhere. On disk, once
# the folders no longer fit in the page cache, both commands wait on the disk
# and a pair says more about what the other programs on the machine read
# than about either search.
# Both commands run once before the pairs, and the pairs alternate which
# runs first. Every run must find the same works, or the script fails.
set -euo pipefail
BUILD=${1:-build}
N=${2:-100000}
PARES=${3:-5}
OTRO=${4:-}
cd "$(dirname "$0")/.."
ninja -C "$BUILD" vezari_busca >/dev/null
VZ="$BUILD/bin/vezari_busca"

# About 1 KB of memory a folder in /dev/shm; leave the machine most of it.
libre_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
if [ -n "${VEZARI_BENCH_DIR:-}" ]; then
  DONDE=$VEZARI_BENCH_DIR
elif [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$libre_kb" -gt $((N * 8)) ]; then
  DONDE=/dev/shm
else
  DONDE=${TMPDIR:-/tmp}
fi
TREE=$(mktemp -d "$DONDE/vezari_bench.XXXXXX")
trap 'rm -rf "$TREE"' EXIT
python3 - "$TREE" "$N" <<'PY'
import os, sys
root = sys.argv[1]
total = int(sys.argv[2])
n = 0
# Ten sub-folders per folder, as deep as the count needs, cut off at exactly
# the count; the last sub-folders of the second level are hidden, so both
# searches skip those branches.
depth_max = 1
while 10 ** depth_max < total:
    depth_max += 1
def walk(path, depth):
    global n
    for i in range(10):
        if n >= total:
            return
        name = (".h%d" if i == 9 and depth == 2 else "d%d") % i
        p = os.path.join(path, name)
        os.mkdir(p)
        n += 1
        if n % 97 == 0:
            open(os.path.join(p, "DESCR.~CE" if n % 2 else "descr.~ce"), "w").close()
        if depth < depth_max:
            walk(p, depth + 1)
walk(root, 1)
print(f"tree: {n} folders in {root} ({os.popen('stat -f -c %T ' + root).read().strip()})")
PY
sync

ahora() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }
# Each prints "ms works [what vezari_busca said]"; vezari_busca prints
# "N works in M folders, T ms".
corre_vz() {
  local t0 t1 out
  t0=$(ahora); out=$("$1" "$TREE"); t1=$(ahora)
  echo "$(ms "$t0" "$t1") ${out%% *} $out"
}
corre_find() {
  local t0 t1 c
  t0=$(ahora); c=$(find "$TREE" -name '.*' -prune -o -type f -iname 'descr.~ce' -print | wc -l); t1=$(ahora)
  echo "$(ms "$t0" "$t1") $c"
}
# Counts must agree, run by run.
mismas() {
  if [ "$1" != "$2" ]; then
    echo "DIFFERENT COUNTS: $3 found $1 works, find $2" >&2
    exit 1
  fi
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
read -r _ cf <<<"$(corre_find)"
read -r _ cv dice <<<"$(corre_vz "$VZ")"
mismas "$cv" "$cf" vezari_busca
if [ -n "$OTRO" ]; then
  read -r _ co _ <<<"$(corre_vz "$OTRO")"
  mismas "$co" "$cf" "$OTRO"
fi
echo "warm-up: vezari $dice; find $cf works"

vz=() ; fd=() ; ot=() ; rz=()
for ((k = 1; k <= PARES; k++)); do
  if ((k % 2)); then
    rv=$(corre_vz "$VZ"); rf=$(corre_find); orden="vezari first"
  else
    rf=$(corre_find); rv=$(corre_vz "$VZ"); orden="find first"
  fi
  read -r tv cv dice <<<"$rv"; read -r tf cf <<<"$rf"
  mismas "$cv" "$cf" vezari_busca
  vz+=("$tv"); fd+=("$tf"); rz+=("$(awk -v a="$tv" -v b="$tf" 'BEGIN {printf "%.3f", a / b}')")
  echo "pair $k ($orden): vezari $dice (process $tv ms); find $cf works, $tf ms; ratio ${rz[-1]}; load $(cut -d' ' -f1 /proc/loadavg)"
  if [ -n "$OTRO" ]; then
    read -r to co dice <<<"$(corre_vz "$OTRO")"
    mismas "$co" "$cf" "$OTRO"
    ot+=("$to")
    echo "        other: $dice (process $to ms)"
  fi
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
mv=$(median "${vz[@]}"); mf=$(median "${fd[@]}"); mr=$(median "${rz[@]}")
echo "median of $PARES: vezari $mv ms, find $mf ms, ratio $(awk -v a="$mv" -v b="$mf" 'BEGIN {printf "%.2f", a / b}') (median of the pairs' ratios $mr); same works in every run"
if [ -n "$OTRO" ]; then
  mo=$(median "${ot[@]}")
  echo "other: $mo ms, ratio to find $(awk -v a="$mo" -v b="$mf" 'BEGIN {printf "%.2f", a / b}')"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
