#!/usr/bin/env bash
# Runs a walk (walk.sh unless E2E_SCRIPT names another) under openbox, the window manager of a
# plain Debian desktop session.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
wm=
trap 'kill "$wm" 2>/dev/null || true' EXIT
start_openbox || { echo "e2e: openbox did not start" >&2; exit 1; }
E2E_WM=openbox bash "$here/${E2E_SCRIPT:-walk.sh}" "$@"
