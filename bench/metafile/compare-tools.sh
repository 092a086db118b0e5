#!/usr/bin/env bash
# Whole-process comparison at 1920 x 1080: our wmf2png against libwmf's wmf2gd, both writing a PNG,
# on the benchmark's 2 MB page, on an ordinary page and on the atlas's own pages 1, 71 and 100 (as the
# build draws them). Uses hyperfine (scripts/setup.sh installs it).
# Usage: bash bench/metafile/compare-tools.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/metafile/metafile_sample" "$work/large.wmf"
"$build/bench/metafile/metafile_sample" "$work/ordinary.wmf" ordinary
for n in 001 071 100; do
  cp "$build/assets/drawings/ilu$n.wmf" "$work/ilu$n.wmf"
done
for page in large ordinary ilu001 ilu071 ilu100; do
  echo "== $page page ($(stat -c %s "$work/$page.wmf") bytes)"
  hyperfine --warmup 2 --min-runs 10 --style basic \
    -n wmf2png "$build/wmf2png $work/$page.wmf $work/ours.png 1920x1080" \
    -n wmf2gd "wmf2gd --maxwidth=1920 --maxheight=1080 --maxsize -o $work/theirs.png $work/$page.wmf"
done
