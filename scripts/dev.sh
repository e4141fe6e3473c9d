#!/usr/bin/env bash
# Set up a fresh Debian machine for Zelvarin, build it, then either start the
# main program ("run") or run every test ("test"), or only build ("build").
#
# Jobs: every core by default; CMAKE_BUILD_PARALLEL_LEVEL=N limits the build
# and CTEST_PARALLEL_LEVEL=N the test run. The compiler cache (ccache) lives
# in CCACHE_DIR, by default the user's cache folder (~/.cache/ccache), so a
# fresh clone on the same machine reuses earlier work. ZEL_BUILD_DIR picks
# the build folder (default build/). "test" turns compiler warnings into
# errors (ZEL_WERROR=OFF or ON before the command sets that for any mode).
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
  fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
  locales poppler-utils ccache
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

export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Half as many test jobs again as cores: a test waiting on a window's timer,
# a child program or the disk leaves its core to another (on two cores, three
# jobs ran the whole suite in 335 s against 412 s with two, and four in 355 s).
test_jobs=${CTEST_PARALLEL_LEVEL:-$(($(nproc) * 3 / 2))}

# CI keeps line tables only (-g1): the same optimised code and the same tests,
# with function names and lines in a crash's backtrace, for less compile and
# link work than full debug information.
debug_info=full
if [ -n "${CI:-}" ]; then debug_info=lines; fi
debug_info=${ZEL_DEBUG_INFO:-$debug_info}
# CI builds once from clean: larger unity batches parse the shared headers
# fewer times. A developer keeps 8, so a touched file rebuilds less.
# There each folder is one batch (its files share the standard, Qt, window
# and GoogleTest headers, and each batch parsed them again).
unity_batch=8
if [ -n "${CI:-}" ]; then unity_batch=1000; fi
unity_batch=${ZEL_UNITY_BATCH:-$unity_batch}

# The test run (what CI runs) fails on any compiler warning, so none creeps
# in. run and build leave the setting as the build folder has it (a plain
# build is lenient), so switching between them rebuilds nothing.
# ZEL_WERROR=ON or OFF sets it for any mode.
werror=()
if [ -n "${ZEL_WERROR:-}" ]; then
  werror=(-DZEL_WERROR="$ZEL_WERROR")
elif [ "$mode" = test ]; then
  werror=(-DZEL_WERROR=ON)
fi

BUILD=${ZEL_BUILD_DIR:-build}
t0=$SECONDS
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_DEBUG_INFO="$debug_info" \
  -DZEL_UNITY_BATCH="$unity_batch" "${werror[@]}"
cmake --build "$BUILD" -j "$build_jobs"
build_secs=$((SECONDS - t0))
echo "Build: ${build_secs} s with $build_jobs jobs"

case "$mode" in
  run)
    exec "$BUILD/bin/zelvarin" "${@:2}" ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    cd "$BUILD"
    t1=$SECONDS
    rc=0
    ctest --output-on-failure -j "$test_jobs" --timeout 600 || rc=$?
    echo "Build: ${build_secs} s with $build_jobs jobs; tests: $((SECONDS - t1)) s with $test_jobs jobs"
    exit $rc ;;
esac
