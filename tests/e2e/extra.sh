#!/usr/bin/env bash
# End-to-end: the real program in a real X server (Xvfb), driven with xdotool, without a window
# manager and under openbox; and the drawing of a handler read back from the server.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/needs.sh"
source "$here/../support/xvfb.sh"
needs e2e xvfb-run xvfb Xvfb xvfb xauth xauth xdotool xdotool
unset QT_QPA_PLATFORM
in_xvfb "-screen 0 1280x1024x24" bash "$here/walk.sh" "$build/espejismar"
in_xvfb "-screen 0 1280x1024x24" bash "$here/with_openbox.sh" "$build/espejismar"
in_xvfb "-screen 0 1280x1024x24" bash "$here/keyboard_walk.sh" "$build/espejismar"
in_xvfb "-screen 0 1280x1024x24" env E2E_SCRIPT=save_walk.sh bash "$here/with_openbox.sh" "$build/espejismar"
# What a handler draws, read back from the X server while the handler runs.
in_xvfb "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/tests/e2e/e2e_drawing" --gtest_brief=1
bash "$here/no_display.sh" "$build/espejismar"
