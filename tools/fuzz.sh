#!/usr/bin/env bash
# Builds the libFuzzer targets from the libraries they fuzz (clang, address
# and undefined-behaviour sanitizers) and runs each for the given time:
#   tools/fuzz.sh [seconds per target [target ...]]   (default 60, every target)
# Needs the Debian packages clang and libclang-rt-14-dev. Crashes are written
# to build-fuzz/<target>/ as crash-* files; a clean run ends with status 0.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
out=build-fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZEL_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  >/dev/null
objetivos=(lector_rtf fichero_elemento datos_obra numero ventana_zelvarin ventana_talmor)
[ $# -gt 1 ] && objetivos=("${@:2}")
cmake --build "$out" --target "${objetivos[@]/#/zel_fuzz_}"

# Seeds: the shapes the suite writes and reads.
semillas() {
  local d=$1 t=$2
  mkdir -p "$d"
  case $t in
    lector_rtf)
      printf '%s\n' '{\rtf1\ansi\ansicpg1252\deff0\deflang3082{\fonttbl {\f0\fswiss\fprq2\fcharset0 Arial;}{\f1\froman\fprq2\fcharset2 Symbol;}}{\colortbl ;\red0\green0\blue255;\red0\green128\blue0;\red0\green0\blue0;}\viewkind4\uc1\pard\li400\tx700\tx4700' \
        '\f0\b\cf1\fs28 Viga\par\par' '\f0\b0\cf3\fs20 \tab Carga\tab 2.00 kg/m\up10\fs13 2\up0\fs20 \par' \
        '{\*\bkmkstart Tema}{\f1\'"'"'c6 a}\u8709?\uc2\u-10179\'"'"'3f\'"'"'3f\u-8704??' '}' > "$d/listado.rtf"
      printf '%s\n' '{\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt a}}\trowd\cellx10 b\cell\row{\pict\bin3 abc}{\object{\*\objdata 01}{\result r}}}' > "$d/ajeno.rtf" ;;
    fichero_elemento)
      cp core/testdata/elemento.~hj "$d/"
      printf 'Zelvarin 4\t4.03\r\ntxtTitulo [TextBox]\t.Text\tViga 1\r\nTxtQ(1) [TextBox]\t.Text\t2,5\r\nCmbPlanta [ComboBox]\t.ListIndex\t1\r\nChkEsf [CheckBox]\t.Value\t1\r\nOpB [OptionButton]\t.Value\tTrue\r\nUCArm(0) [UCNumDiam]\t.NumBarras\t4\r\n\t.Diametro\t16\r\n' > "$d/viga.~HJ" ;;
    datos_obra)
      cp core/testdata/datos_defecto.~ce "$d/"
      printf '"Zelvarin 4",4.03\r\n5,2\r\n' > "$d/corto.~CE" ;;
    ventana_zelvarin | ventana_talmor)
      # Every data file of the testdata folders behind every code of every
      # registry of the program (the target takes the code from the first
      # bytes): whatever registry a library adds is seeded without a change here.
      local registros
      mapfile -t registros < <(grep -l 'CreaElemento<' */*.cpp | grep -v '^section_checker/')
      [ "$t" = ventana_talmor ] && registros=(section_checker/elementos_talmor.cpp)
      # The registry's own lines, not the comment that shows their form.
      local codigos=$(grep -hv '^ *//' "${registros[@]}" | grep -o '{"[A-Z0-9]\{4\}", CreaElemento' | cut -c3-6)
      local f c
      for f in */testdata/*.~?? */*/testdata/*.~??; do
        [ -f "$f" ] || continue
        for c in $codigos; do
          { printf '%s' "$c"; cat "$f"; } > "$d/$c-$(echo "$f" | tr '/' '_')"
        done
      done ;;
    numero)
      for n in '2,5' '1e400' '-1.5E+3' '&HFF' '  3 ,4' '1d2' '0.000001e-320'; do printf '%s' "$n" > "$d/$(echo "$n" | md5sum | cut -c1-8)"; done ;;
  esac
}
fallos=0
for t in "${objetivos[@]}"; do
  semillas "$out/$t/corpus" "$t"
  echo "== $t ($secs s)"
  "$out/bin/zel_fuzz_$t" -max_total_time="$secs" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$out/$t/" "$out/$t/corpus" 2>&1 | tail -3 || fallos=1
done
exit $fallos
