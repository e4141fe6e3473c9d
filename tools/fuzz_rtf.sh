#!/usr/bin/env bash
# Builds the RTF reader's libFuzzer target with clang and runs it.
#   tools/fuzz_rtf.sh [seconds]   (default 60)
# Needs the Debian packages clang and libclang-rt-14-dev. Crashes are written
# to build-fuzz/ as crash-* files; a clean run ends with status 0.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. tools/fuzz/lector_rtf_fuzz.cc listing/lector_rtf.cpp core/cp1252.cpp core/ficheros.cpp \
  core/app_error.cpp -o "$out/lector_rtf_fuzz"
# Seeds: the shapes the suite writes and reads.
cat > "$out/corpus/listado.rtf" <<'RTF'
{\rtf1\ansi\ansicpg1252\deff0\deflang3082{\fonttbl {\f0\fswiss\fprq2\fcharset0 Arial;}{\f1\froman\fprq2\fcharset2 Symbol;}}{\colortbl ;\red0\green0\blue255;\red0\green128\blue0;\red0\green0\blue0;}\viewkind4\uc1\pard\li400\tx700\tx4700
\f0\b\cf1\fs28 Viga\par\par
\f0\b0\cf3\fs20 \tab Carga\tab 2.00 kg/m\up10\fs13 2\up0\fs20 \par
{\*\bkmkstart Tema}{\f1\'c6 a}\u8709?\uc2\u-10179\'3f\'3f\u-8704??
}
RTF
cat > "$out/corpus/ajeno.rtf" <<'RTF'
{\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt a}}\trowd\cellx10 b\cell\row{\pict\bin3 abc}{\object{\*\objdata 01}{\result r}}}
RTF
exec "$out/lector_rtf_fuzz" -max_total_time="$secs" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/" "$out/corpus"
