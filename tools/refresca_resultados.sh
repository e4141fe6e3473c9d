#!/usr/bin/env bash
# Rewrites the saved result boxes of every stored test element (the
# testdata folders of both programs) with what a fresh Calculate gives in
# the tests' work, every input line byte for byte as it was: run it after
# a change that moves results, then review the figures it changed
# (git diff -- '*/testdata/*') before committing them.
#
#   tools/refresca_resultados.sh [build-dir]     (default build/, built)
#
# It is the stored-values test (zel_valores_guardados_tests,
# *.SavedResultBoxesHoldAFreshCalculate) run with ZEL_REFRESCA_RESULTADOS
# set, so the work, the units and the edition are the ones the test holds
# the files to.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
bin="$build/tests_bin/zel_valores_guardados_tests"
if [ ! -x "$bin" ]; then
  echo "no $bin: build first (bash scripts/dev.sh build)" >&2
  exit 2
fi
# One window to a process, as ctest runs them: nothing one window's run
# leaves behind reaches another's.
filtro='*SavedResultBoxesHoldAFreshCalculate*'
status=0
suite=
while IFS= read -r linea; do
  case "$linea" in
    " "*) test="${linea#  }"; test="${test%%  #*}"
          ZEL_REFRESCA_RESULTADOS=1 QT_QPA_PLATFORM=offscreen ZEL_PROGRAM_DIR="$build/bin" \
            "$bin" --gtest_filter="$suite$test" --gtest_brief=1 2>/dev/null |
            { grep -v '^\[' || true; }
          [ "${PIPESTATUS[0]}" = 0 ] || status=1 ;;
    *) suite="$linea" ;;
  esac
done < <("$bin" --gtest_list_tests --gtest_filter="$filtro")
echo "Stored elements changed:"
git status --short -- '*/testdata/*'
# A stored element that no longer calculates is named above and left as it was.
exit "$status"
