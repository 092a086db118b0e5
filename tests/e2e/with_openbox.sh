#!/usr/bin/env bash
# Runs a walk (walk.sh unless E2E_SCRIPT names another) under openbox, the window manager of a
# plain Debian desktop session.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "e2e: openbox did not start" >&2; exit 1; }
E2E_WM=openbox bash "$here/${E2E_SCRIPT:-walk.sh}" "$@"
