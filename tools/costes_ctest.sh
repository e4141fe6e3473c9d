#!/usr/bin/env bash
# Rewrites tests/costes_ctest.txt from the timings of a full ctest run of a
# build folder (its Testing/Temporary/CTestCostData.txt): each test that took
# at least MIN seconds, longest first. Run it after a full test run on two
# cores, as CI runs, when the slowest tests have changed; the build reads the
# table when it links a test executable.
#
#   bash tools/costes_ctest.sh [BUILD_DIR [MIN]]      (default: build 2)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
min=${2:-2}
data=$build/Testing/Temporary/CTestCostData.txt
if [ ! -f "$data" ]; then
  echo "No ctest timings in $build: run the tests there first." >&2
  exit 1
fi
out=$here/tests/costes_ctest.txt
{
  echo "# Seconds each long test took in a full run on two cores (tools/costes_ctest.sh):"
  echo "# ctest starts the longest first, so the last minutes are not one test alone."
  awk -v min="$min" '$0 == "---" { exit } NF >= 3 && $(NF) + 0 >= min {
      cost = $(NF); name = $0; sub(/ +[^ ]+ +[^ ]+$/, "", name); printf "%.1f\t%s\n", cost, name }' "$data" |
    sort -t$'\t' -k1,1 -rn -s | awk -F'\t' '{ print $2 " " $1 }'
} >"$out.tmp"
mv "$out.tmp" "$out"
echo "$(grep -vc '^#' "$out") tests in $out"
