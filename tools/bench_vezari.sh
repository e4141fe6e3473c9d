#!/usr/bin/env bash
# Times the works finder's search on a generated tree (every 97th folder a
# work, some hidden) beside `find` on the same tree, in paired runs.
#   bash tools/bench_vezari.sh [build-dir] [folders (100000)] [pairs (5)] [other vezari_busca]
# (another build's vezari_busca, given, runs in each pair too.)
# A million folders take about 4 GB of disk and some minutes to make.
set -euo pipefail
BUILD=${1:-build}
N=${2:-100000}
PARES=${3:-5}
OTRO=${4:-}
cd "$(dirname "$0")/.."
ninja -C "$BUILD" vezari_busca >/dev/null
TREE=$(mktemp -d "${TMPDIR:-/tmp}/vezari_bench.XXXXXX")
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
print(f"tree: {n} folders in {root}")
PY
sync
# Warm the cache once so both read the same cached directories.
find "$TREE" >/dev/null
ms() { echo $(( ($2 - $1) / 1000000 )); }
vz=() ; fd=() ; ot=()
for ((k = 1; k <= PARES; k++)); do
  start=$(date +%s%N)
  out=$("$BUILD/bin/vezari_busca" "$TREE")
  mid=$(date +%s%N)
  count=$(find "$TREE" -name '.*' -prune -o -type f -iname 'descr.~ce' -print | wc -l)
  end=$(date +%s%N)
  vz+=("$(ms "$start" "$mid")"); fd+=("$(ms "$mid" "$end")")
  echo "pair $k: vezari $out (process ${vz[-1]} ms); find $count works, ${fd[-1]} ms; load $(cut -d' ' -f1 /proc/loadavg)"
  if [ -n "$OTRO" ]; then
    start=$(date +%s%N); out=$("$OTRO" "$TREE"); end=$(date +%s%N)
    ot+=("$(ms "$start" "$end")")
    echo "        other: $out (process ${ot[-1]} ms)"
  fi
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
mv=$(median "${vz[@]}"); mf=$(median "${fd[@]}")
echo "median of $PARES: vezari $mv ms, find $mf ms, ratio $(awk -v a="$mv" -v b="$mf" 'BEGIN {printf "%.2f", a / b}')"
if [ -n "$OTRO" ]; then
  mo=$(median "${ot[@]}")
  echo "other: $mo ms, ratio to find $(awk -v a="$mo" -v b="$mf" 'BEGIN {printf "%.2f", a / b}')"
fi
