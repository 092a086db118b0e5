#!/usr/bin/env bash
# The whole suite: unit tests on Qt's offscreen platform, then every extra stage (tests/*/extra.sh),
# such as sanitizer builds, fuzzing and the end-to-end run under Xvfb.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
for stage in tests/*/extra.sh; do
  [ -f "$stage" ] || continue
  echo "== $stage"
  bash "$stage" "$build"
done
