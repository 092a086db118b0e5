#!/usr/bin/env bash
# Metafile stage: the metafile tests built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the libFuzzer target on the reader and renderer for
# METAFILE_FUZZ_SECONDS (60 by default), seeded with the fixtures and tests/metafile/corpus.
# Usage (from the repository root): bash tests/metafile/extra.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
seconds=${METAFILE_FUZZ_SECONDS:-60}
jobs=$(nproc)
here=tests/metafile
asan="$build/asan-metafile"
fuzz="$build/fuzz-metafile"
export QT_QPA_PLATFORM=offscreen
source tests/support/needs.sh
needs metafile clang++ clang
[ -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-x86_64.a" ] ||
  { echo "metafile: cannot run, missing: clang's libFuzzer (package libclang-rt-14-dev); scripts/setup.sh installs it" >&2; exit 1; }
# Qt and fontconfig keep caches for the life of the process; leaks are not what this stage looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "-- metafile tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$here" -B "$asan" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMETAFILE_SANITIZE=ON > /dev/null
cmake --build "$asan" --target metafile_tests -j "$jobs" > /dev/null
"$asan/metafile_tests" --gtest_brief=1

echo "-- fuzzing the metafile reader and renderer for ${seconds} s"
cmake -S "$here" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMETAFILE_SANITIZE=ON \
  -DMETAFILE_FUZZ=ON > /dev/null
cmake --build "$fuzz" --target fuzz_metafile -j "$jobs" > /dev/null
mkdir -p "$fuzz/corpus" "$fuzz/seeds" "$fuzz/crashes"
cp "$here"/fixtures/*.wmf "$here"/corpus/*.wmf "$fuzz/seeds/"
"$fuzz/fuzz_metafile" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$fuzz/crashes/" "$fuzz/corpus" "$fuzz/seeds" 2>&1 | tail -n 12
