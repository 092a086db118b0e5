#!/usr/bin/env bash
# The real program in a real X server, driven with xdotool: start, "Iniciar", every family entry of
# the index with a turn forward and back, a double click on a page's "Índice", and "Terminar y
# salir", and a page found with Ctrl+F; with a window manager also closing the backdrop and leafing
# on, and restoring screens from maximized and maximizing them again. Every screen must be maximized
# with its title bar on the screen, a restored one must show its design size with its frame on the
# screen, and the program must end with 0.
# E2E_WM names the window manager that runs (empty: none).
set -euo pipefail
program=$1
wm=${E2E_WM:-}
tpp=15  # Xvfb reports 96 dpi
pid=

fail() {
  echo "e2e${wm:+ ($wm)}: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

. "$(dirname "$0")/lib.sh"  # window, gone, expect_clean_end

page_title() { printf '     Espejismar      %d' "$1"; }

read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}')

# Where the window is: absolute x, y of its client area, width, height.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                            /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}'
}

# Maximized: under a window manager, both maximized states and the whole frame, title bar
# included, on the screen; without one, the window covers the screen.
maximized_now() {
  local id=$1 x y w h
  read -r x y w h < <(geometry "$id")
  if [ -z "$wm" ]; then
    [ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$w" -eq "$screen_w" ] && [ "$h" -eq "$screen_h" ]
    return
  fi
  local state extents left right top bottom
  state=$(xprop -id "$id" _NET_WM_STATE 2>/dev/null || true)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] || return 1
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  read -r left right top bottom <<<"$extents"
  [ -n "$bottom" ] && [ "$top" -gt 0 ] || return 1  # a title bar
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + w + right)) -le "$screen_w" ] && [ $((y + h + bottom)) -le "$screen_h" ]
}

expect_maximized() {
  local id=$1 what=$2
  for _ in $(seq 1 30); do
    maximized_now "$id" && return 0
    sleep 0.1
  done
  local x y w h
  read -r x y w h < <(geometry "$id")
  fail "$what is not maximized with its title bar on screen (client ${w}x${h}+${x}+${y};" \
    "$(xprop -id "$id" _NET_WM_STATE _NET_FRAME_EXTENTS 2>&1 | tr '\n' ' '))"
}

# A double click on the window's title bar, as the user restores or maximizes a window.
title_bar_double_click() {
  local id=$1 x y w h top
  read -r x y w h < <(geometry "$id")
  top=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',' | awk '{print $3}')
  [ -n "$top" ] && [ "$top" -gt 0 ] || fail "window $id has no title bar"
  [ $((y - top)) -ge 0 ] || fail "the title bar of window $id lies above the screen"
  sleep 0.3
  xdotool mousemove $((x + w / 2)) $((y - top / 2)) click --repeat 2 --delay 100 1
}

# Restored from maximized (a double click on its title bar), the window takes its design size
# ($3 x $4 twips), centred, with its frame on the screen; a second double click maximizes it again.
restore_and_maximize() {
  local id=$1 what=$2 cw=$(( $3 / tpp )) ch=$(( $4 / tpp )) state x y w h extents left right top bottom
  title_bar_double_click "$id"
  for _ in $(seq 1 30); do
    state=$(xprop -id "$id" _NET_WM_STATE 2>/dev/null || true)
    read -r x y w h < <(geometry "$id")
    [[ $state != *MAXIMIZED* ]] && [ $((w - cw)) -ge -1 ] && [ $((w - cw)) -le 1 ] &&
      [ $((h - ch)) -ge -1 ] && [ $((h - ch)) -le 1 ] && break
    sleep 0.1
  done
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  read -r left right top bottom <<<"$extents"
  [[ $state != *MAXIMIZED* ]] || fail "$what stayed maximized after a double click on its title bar"
  [ $((w - cw)) -ge -1 ] && [ $((w - cw)) -le 1 ] && [ $((h - ch)) -ge -1 ] && [ $((h - ch)) -le 1 ] ||
    fail "$what restored is ${w}x${h}, not its design size ${cw}x${ch}"
  [ "$top" -gt 0 ] && [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + w + right)) -le "$screen_w" ] && [ $((y + h + bottom)) -le "$screen_h" ] ||
    fail "$what restored lies partly off the screen (client ${w}x${h}+${x}+${y}, frame $extents)"
  local cx=$(( x - left + (left + w + right) / 2 )) cy=$(( y - top + (top + h + bottom) / 2 ))
  [ $((cx - screen_w / 2)) -ge -2 ] && [ $((cx - screen_w / 2)) -le 2 ] &&
    [ $((cy - screen_h / 2)) -ge -2 ] && [ $((cy - screen_h / 2)) -le 2 ] ||
    fail "$what restored is not centred (client ${w}x${h}+${x}+${y}, frame $extents)"
  title_bar_double_click "$id"
  expect_maximized "$id" "$what maximized again"
}

# Clicks the centre of a rectangle given in twips of the window's client area.
click() {
  local id=$1 left=$2 top=$3 width=$4 height=$5
  local x=$(( (left + width / 2) / tpp )) y=$(( (top + height / 2) / tpp ))
  sleep 0.3
  xdotool mousemove --window "$id" "$x" "$y" click 1
}

# Opens page $2 from window $1 with the button whose rectangle follows, and checks it.
open_page() {
  local from=$1 n=$2 id
  shift 2
  click "$from" "$@"
  id=$(window "$(page_title "$n")") || fail "page $n did not open"
  expect_maximized "$id" "page $n"
  echo "$id"
}

back_to_index() {
  local id
  click "$1" 7320 6240 855 375  # Índice
  id=$(window "     Espejismar I") || fail "the index did not come back"
  expect_maximized "$id" "the index"
  echo "$id"
}

"$program" --ignored-argument &
pid=$!

cover=$(window "     Espejismar I") || fail "the cover did not appear"
expect_maximized "$cover" "the cover"
[ -n "$wm" ] && restore_and_maximize "$cover" "the cover" 9288 6324
click "$cover" 7320 720 1572 540  # Iniciar
backdrop=$(window "     Espejismar ") || fail "the backdrop did not appear"
expect_maximized "$backdrop" "the backdrop"
index=$(window "     Espejismar I") || fail "the index did not appear"
expect_maximized "$index" "the index"

# Each family entry, a turn forward and one back, then the index again.
entries=("3120 1920 2556 312 1" "3120 2280 2856 312 43" "3120 2640 2484 312 52"
         "3120 3000 3012 672 96" "3120 3720 1320 312 111")
for entry in "${entries[@]}"; do
  read -r left top width height n <<<"$entry"
  page=$(open_page "$index" "$n" "$left" "$top" "$width" "$height")
  page=$(open_page "$page" $((n + 1)) 8760 6240 615 375)  # >>
  page=$(open_page "$page" "$n" 8160 6240 615 375)        # <<
  index=$(back_to_index "$page")
done

# A double click on a page's "Índice": the second click lands on the index's "Terminar y salir",
# which lies under it, and must not end the atlas.
page=$(open_page "$index" 1 3120 1920 2556 312)
sleep 0.3
xdotool mousemove --window "$page" $(( (7320 + 855 / 2) / tpp )) $(( (6240 + 375 / 2) / tpp )) \
  click --repeat 2 --delay 120 1
sleep 1
kill -0 "$pid" 2>/dev/null || fail "a double click on «Índice» ended the atlas"
index=$(window "     Espejismar I") || fail "a double click on «Índice» left no index"
expect_maximized "$index" "the index after a double click"

# Ctrl+F on the index, a name typed, Enter: the page opens maximized, once, and the search is gone.
sleep 0.3
xdotool windowfocus --sync "$index" 2>/dev/null || xdotool windowfocus "$index"
xdotool key --clearmodifiers ctrl+f
window "Buscar en el atlas" >/dev/null || fail "Ctrl+F on the index opened no search"
sleep 0.3
xdotool type --delay 40 ponzo
xdotool key --clearmodifiers Return
page=$(window "$(page_title 14)") || fail "Enter in the search did not open page 14"
expect_maximized "$page" "page 14 opened from the search"
gone "Buscar en el atlas" || fail "the search stayed open"
[ "$(xdotool search --onlyvisible --name "^     Espejismar " | wc -l)" -eq 2 ] ||
  fail "other windows than the backdrop and page 14 show after the search"
index=$(back_to_index "$page")

if [ -n "$wm" ]; then
  # The backdrop closed with its close box (the window manager's Alt+F4): the pages go on, each
  # maximized.
  xdotool windowactivate --sync "$backdrop" key --clearmodifiers alt+F4
  gone "     Espejismar " || fail "the backdrop did not close"
  index=$(window "     Espejismar I") || fail "the index went with the backdrop"
  xdotool windowactivate --sync "$index" 2>/dev/null || true
  page=$(open_page "$index" 52 3120 2640 2484 312)
  for n in 53 54 55 56; do
    page=$(open_page "$page" "$n" 8760 6240 615 375)
  done
  # Restored and maximized again, a page, and the index; a page turned from a restored page
  # opens maximized.
  restore_and_maximize "$page" "page 56" 9480 6792
  title_bar_double_click "$page"
  sleep 0.5
  page=$(open_page "$page" 57 8760 6240 615 375)
  index=$(back_to_index "$page")
  restore_and_maximize "$index" "the index" 9300 6840
fi

sleep 0.5  # past the double-click interval since the index appeared
click "$index" 6720 6120 2412 420  # Terminar y salir

expect_clean_end
echo "e2e${wm:+ ($wm)}: cover, index, the five families with turns both ways, a double click, a search, every screen maximized: ok"
