#!/usr/bin/env bash
# The same walk with the keyboard only: Enter on the cover, 1 on the index, Alt+Right, Alt+Left,
# F1 and Escape (the list of keys), a zoom in and back, Alt+Up, Escape on the index. Keys held down
# for two seconds (the X server repeats them) turn one page, as one press does. The program must end
# with 0.
set -euo pipefail
program=$1

fail() { echo "e2e keys: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

. "$(dirname "$0")/lib.sh"  # window, key, gone, expect_clean_end

# Holds keys down for two seconds in a window: the X server sends their auto-repeat meanwhile.
hold() {
  local id=$1 keys=$2
  sleep 0.3
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool keydown --clearmodifiers "$keys"
  sleep 2
  xdotool keyup "$keys"
  sleep 0.5
}

# Fails unless the page in front is page $1, alone.
only_page() {
  local n=$1 titles
  titles=$(xdotool search --onlyvisible --name '^     Espejismar  ' getwindowname %@ 2>/dev/null | sort -u | tr '\n' '|')
  [ "$titles" = "$(printf '     Espejismar      %d|' "$n")" ] || fail "$2: the screens in front are '$titles', not page $n"
}

width() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }

"$program" &
pid=$!

cover=$(window "     Espejismar I") || fail "the cover did not appear"
key "$cover" Return
window "     Espejismar " >/dev/null || fail "the backdrop did not appear"
index=$(window "     Espejismar I") || fail "the index did not appear"
key "$index" 1
page1=$(window "     Espejismar      1") || fail "1 on the index did not open page 1"
key "$page1" alt+Right
page2=$(window "     Espejismar      2") || fail "Alt+Right did not open page 2"
key "$page2" alt+Left
page1=$(window "     Espejismar      1") || fail "Alt+Left did not go back to page 1"
key "$page1" F1
window "Teclas" >/dev/null || fail "F1 on page 1 did not list the keys"
key "$(window "Teclas")" Escape
gone "Teclas" || fail "Escape did not close the list of keys"
page1=$(window "     Espejismar      1") || fail "page 1 went with the list of keys"
key "$page1" ctrl+plus
page1=$(window "     Espejismar      1") || fail "page 1 did not come back after a zoom"
key "$page1" ctrl+0
page1=$(window "     Espejismar      1") || fail "page 1 did not come back after Ctrl+0"
hold "$page1" alt+Right
only_page 2 "Alt+Right held"
hold "$(window "     Espejismar      2")" alt+Left
only_page 1 "Alt+Left held"
page1=$(window "     Espejismar      1") || fail "page 1 is gone"
key "$page1" alt+Up
index=$(window "     Espejismar I") || fail "Alt+Up did not open the index"
key "$index" Escape

expect_clean_end
echo "e2e: the walk with the keyboard only: ok"
