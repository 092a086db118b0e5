#!/usr/bin/env bash
# Resident memory of the atlas leafed through from page 1 to 117 and back, in Xvfb at 1920 x 1080
# under openbox. Usage: bash bench/shell/leaf_memory.sh [BUILD_DIR] [MS_PER_PAGE]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
ms=${2:-40}
if [ -z "${LEAF_MEMORY_INNER:-}" ]; then
  LEAF_MEMORY_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build" "$ms"
fi
unset QT_QPA_PLATFORM
. "$(dirname "$0")/../../tests/e2e/lib.sh"
wm=
trap 'kill "$wm" 2>/dev/null || true' EXIT
start_openbox || { echo "leaf_memory: openbox did not start" >&2; exit 1; }
"$build/bench/shell/leaf_memory" "$ms"
