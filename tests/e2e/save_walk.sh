#!/usr/bin/env bash
# Saving a page from the real program: Ctrl+S on page 1 opens "Guardar la página"; a typed path
# and Enter write the file, as SVG by its extension and as PNG 1920 pixels wide by default.
set -euo pipefail
program=$1

fail() { echo "e2e save: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

. "$(dirname "$0")/lib.sh"  # window, key, expect_clean_end

# Saves page 1 (window $1) as $2: Ctrl+S, the path typed over the proposed name, Enter.
save_as() {
  local page=$1 path=$2
  key "$page" ctrl+s
  window "Guardar la página" >/dev/null || fail "Ctrl+S did not open the dialog"
  sleep 0.5
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 15 "$path"
  xdotool key --clearmodifiers Return
  for _ in $(seq 1 50); do [ -s "$path" ] && break; sleep 0.1; done
  [ -s "$path" ] || fail "$path was not written"
}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config "$program" &
pid=$!

cover=$(window "     Espejismar I") || fail "the cover did not appear"
key "$cover" Return
window "     Espejismar " >/dev/null || fail "the backdrop did not appear"
index=$(window "     Espejismar I") || fail "the index did not appear"
key "$index" 1
page=$(window "     Espejismar      1") || fail "1 on the index did not open page 1"

save_as "$page" "$home/pagina.svg"
grep -q '<svg' "$home/pagina.svg" || fail "pagina.svg is not an SVG drawing"
page=$(window "     Espejismar      1") || fail "page 1 is gone after saving"
save_as "$page" "$home/pagina.png"
[ "$(od -An -tx1 -N8 "$home/pagina.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "pagina.png is not a PNG"
[ "$(od -An -tu1 -j16 -N4 "$home/pagina.png" | awk '{ print $1*16777216+$2*65536+$3*256+$4 }')" = 1920 ] ||
  fail "pagina.png is not 1920 pixels wide"

page=$(window "     Espejismar      1") || fail "page 1 is gone after saving"
key "$page" alt+Up
index=$(window "     Espejismar I") || fail "Alt+Up did not open the index"
key "$index" Escape
expect_clean_end
echo "e2e: Ctrl+S saves a page as SVG and as PNG: ok"
