#!/usr/bin/env bash
# Cold start of the atlas's cover against a bare Qt window, both under Xvfb; prints the medians.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
if [ -z "${COLDSTART_INNER:-}" ]; then
  COLDSTART_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build" "$runs"
fi
unset QT_QPA_PLATFORM
tool="$build/bench/shell/coldstart"
measure() {
  for _ in $(seq 1 "$runs"); do
    start=$(date +%s%N)
    painted=$("$tool" "$1" 2>/dev/null)
    echo "$painted $start" | awk '{printf "%.1f\n", $1 - $2 / 1e6}'
  done | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
measure bare >/dev/null  # warm the disk cache
bare=$(measure bare)
atlas=$(measure atlas)
echo "cold start to first paint (median of $runs): bare Qt window $bare ms, atlas cover $atlas ms, ratio $(echo "scale=2; $atlas / $bare" | bc)"
