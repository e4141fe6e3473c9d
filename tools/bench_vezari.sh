#!/usr/bin/env bash
# Times the works finder's search on a generated tree of 100,000 folders
# (every 97th a work, some hidden) beside `find` on the same tree.
#   bash tools/bench_vezari.sh [build-dir]
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/.."
ninja -C "$BUILD" vezari_busca >/dev/null
TREE=$(mktemp -d "${TMPDIR:-/tmp}/vezari_bench.XXXXXX")
trap 'rm -rf "$TREE"' EXIT
python3 - "$TREE" <<'PY'
import os, sys
root = sys.argv[1]
n = 0
# Ten sub-folders per folder, five levels deep, cut off at exactly
# 100,000 folders; the last sub-folders of the second level are hidden, so
# both searches skip those branches.
def walk(path, depth):
    global n
    for i in range(10):
        if n >= 100000:
            return
        name = (".h%d" if i == 9 and depth == 2 else "d%d") % i
        p = os.path.join(path, name)
        os.mkdir(p)
        n += 1
        if n % 97 == 0:
            open(os.path.join(p, "DESCR.~CE" if n % 2 else "descr.~ce"), "w").close()
        if depth < 5:
            walk(p, depth + 1)
walk(root, 1)
print(f"tree: {n} folders in {root}")
PY
sync
# Warm the cache once so both read the same cached directories.
find "$TREE" >/dev/null
echo "vezari search: $("$BUILD/bin/vezari_busca" "$TREE")"
start=$(date +%s%N)
count=$(find "$TREE" -name '.*' -prune -o -type f -iname 'descr.~ce' -print | wc -l)
end=$(date +%s%N)
echo "find:          $count works, $(( (end - start) / 1000000 )) ms"
