#!/usr/bin/env bash
# Soak stage: the whole atlas built with clang under AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer and soaked for SOAK_ACTIONS actions (5000 by default) twice, with a
# fixed seed and with a fresh random seed that is printed for replay; then the real program in
# Xvfb with openbox, driven by xdotool for SOAK_X11_SECONDS (60 by default).
# Usage (from the repository root): bash tests/soak/extra.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xvfb.sh"
actions=${SOAK_ACTIONS:-5000}
x11_seconds=${SOAK_X11_SECONDS:-60}
asan="$build/asan-soak"

echo "-- the atlas under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
started=$SECONDS
# The drawings come from the main build tree: drawing them is not what this build is for.
CC=clang CXX=clang++ cmake -S . -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESPEJISMAR_SANITIZE=ON \
  -DESPEJISMAR_DRAWINGS_FROM="$build/assets/drawings" > /dev/null
cmake --build "$asan" --target soak -j "$(nproc)" > /dev/null
echo "   built in $((SECONDS - started)) s"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for seed in 20261212 "$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')"; do
  started=$SECONDS
  "$asan/tests/soak/soak" --seed "$seed" --actions "$actions"
  echo "   seed $seed: $((SECONDS - started)) s"
done
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS QT_QPA_PLATFORM

echo "-- the real program in Xvfb with openbox, ${x11_seconds} s of clicks and keys"
"$build/tests/soak/soak_targets" > "$build/tests/soak/targets.tsv"
seed=$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')
in_xvfb "-screen 0 1280x1024x24 -dpi 96" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  sleep 1
  bash "$0" "$@"; code=$?
  kill $wm 2>/dev/null
  exit $code' "$here/x11_soak.sh" "$build/espejismar" "$build/tests/soak/targets.tsv" "$build/tests/soak/xping" \
  "$x11_seconds" "$seed"
