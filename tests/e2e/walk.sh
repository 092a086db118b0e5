#!/usr/bin/env bash
# Start, "Iniciar", a family entry, ">>", "Índice", "Terminar y salir"; the program must end with 0.
set -euo pipefail
program=$1
tpp=15  # Xvfb reports 96 dpi

fail() { echo "e2e: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

# Waits for a visible window whose title is exactly $1 and prints its id.
window() {
  local title=$1 id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# Clicks the centre of a rectangle given in twips of the window's client area.
click() {
  local id=$1 left=$2 top=$3 width=$4 height=$5
  local x=$(( (left + width / 2) / tpp )) y=$(( (top + height / 2) / tpp ))
  sleep 0.3
  xdotool mousemove --window "$id" "$x" "$y" click 1
}

"$program" --ignored-argument &
pid=$!

cover=$(window "     Espejismar I") || fail "the cover did not appear"
click "$cover" 7320 720 1572 540                       # Iniciar
window "     Espejismar " >/dev/null || fail "the backdrop did not appear"
index=$(window "     Espejismar I") || fail "the index did not appear"
click "$index" 3120 1920 2556 312                      # Ilusiones de distorsión
page1=$(window "     Espejismar      1") || fail "page 1 did not open"
click "$page1" 8760 6240 615 375                       # >>
page2=$(window "     Espejismar      2") || fail "page 2 did not open"
click "$page2" 7320 6240 855 375                       # Índice
index=$(window "     Espejismar I") || fail "the index did not come back"
click "$index" 6720 6120 2412 420                      # Terminar y salir

for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end"
wait "$pid" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "e2e: walk through cover, index, pages 1 and 2 and back: ok"
