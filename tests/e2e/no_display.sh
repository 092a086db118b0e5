#!/usr/bin/env bash
# Without a display the program says so in one line and exits with 1.
set -uo pipefail
program=$1
for display in "" ":987"; do
  err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>&1 >/dev/null)
  code=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ]; then
    echo "e2e: without a display (DISPLAY='$display'): exit $code, stderr: $err" >&2
    exit 1
  fi
done
echo "e2e: no display: one line on stderr, exit 1: ok"
