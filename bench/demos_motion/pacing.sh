#!/bin/sh
# Pages 108 and 103 animated for 10 seconds each in Xvfb at 1920 x 1080: tick intervals, repaints
# and CPU time. Usage: bash bench/demos_motion/pacing.sh [BUILD_DIR] [SECONDS]
set -eu
build=${1:-build}
seconds=${2:-10}
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/demos_motion/motion_pacing" "$seconds"
