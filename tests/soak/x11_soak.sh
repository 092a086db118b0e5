#!/usr/bin/env bash
# The soak against the real program in a real X server with a window manager: random clicks at
# the controls' real positions (from the targets table), drags of scroll bars, keys and close
# boxes, for SECONDS; after every action the program must answer a ping within one second.
# It must never crash; when it ends (with status 0) it is started again.
# Usage, inside an X session: x11_soak.sh PROGRAM TARGETS XPING SECONDS SEED
set -uo pipefail
program=$1 targets=$2 xping=$3 seconds=$4 seed=$5
RANDOM=$seed

actions=0 rounds=0 slowest=0 slowest_action=
log=${SOAK_X11_LOG:-$(mktemp)}
trap '[ -n "${SOAK_X11_LOG:-}" ] || rm -f "$log"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

fail() {
  echo "x11 soak: seed $seed: $*" >&2
  echo "x11 soak: last actions:" >&2
  tail -n 15 "$log" >&2
  exit 1
}

start() {
  "$program" &
  pid=$!
  rounds=$((rounds + 1))
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "the program showed no window"
}

# The program's status once it is gone: 0 means it ended as it may (Salir, Terminar y salir, the
# last window closed); anything else is a crash or a run-time error.
check_alive() {
  kill -0 "$pid" 2>/dev/null && return 0
  wait "$pid"
  local code=$?
  [ "$code" -eq 0 ] || fail "the program died with status $code"
  echo "round $rounds ended" >>"$log"
  start
  known=
}

# The targets by window caption, read once.
declare -A lines
while IFS= read -r l; do
  caption=${l%%$'\t'*}
  lines[$caption]+="$l"$'\n'
done <"$targets"

pick() {  # a random line of the targets for this window caption; the exits only now and then
  local all=${lines[$1]:-} line
  [ -n "$all" ] || return 0
  mapfile -t choices <<<"${all%$'\n'}"
  for _ in 1 2 3 4 5; do
    line=${choices[RANDOM % ${#choices[@]}]}
    case $line in *portada.salir*|*indice.Label3*) ;; *) break ;; esac
  done
  echo "$line"
}

end=$((SECONDS + seconds))
start
while [ "$SECONDS" -lt "$end" ]; do
  check_alive
  win=$(xdotool getactivewindow 2>/dev/null || true)
  [ -n "$win" ] || win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
  [ -n "$win" ] || { sleep 0.05; continue; }
  caption=$(xdotool getwindowname "$win" 2>/dev/null || true)
  roll=$((RANDOM % 100))
  line=$(pick "$caption")
  if [ -z "$line" ] && [ "$caption" != "     Espejismar " ]; then
    action="Return on \"$caption\""  # a message box: the person reads it and presses Enter
    xdotool key Return
  elif [ "$roll" -lt 55 ] && [ -n "$line" ]; then
    IFS=$'\t' read -r _ kind name x y w h <<<"$line"
    case $kind in
      click)
        action="click $name"
        xdotool mousemove --window "$win" $((x + w / 2)) $((y + h / 2)) click 1 ;;
      hbar|vbar)
        # An arrow, the track or a drag from a point of the bar to another.
        long=$w; [ "$kind" = vbar ] && long=$h
        a=$((RANDOM % long)) b=$((RANDOM % (long + 40) - 20))
        if [ "$kind" = hbar ]; then ax=$((x + a)) ay=$((y + h / 2)) bx=$((x + b)) by=$ay
        else ax=$((x + w / 2)) ay=$((y + a)) bx=$ax by=$((y + b)); fi
        if [ $((RANDOM % 3)) -eq 0 ]; then
          action="drag $name"
          xdotool mousemove --window "$win" "$ax" "$ay" mousedown 1 mousemove --window "$win" "$bx" "$by" mouseup 1
        else
          action="click $name at $a"
          xdotool mousemove --window "$win" "$ax" "$ay" click 1
        fi ;;
    esac
  elif [ "$roll" -lt 65 ]; then
    geometry=$(xdotool getwindowgeometry "$win" 2>/dev/null | awk '/Geometry/ { print $2 }')
    gw=${geometry%x*} gh=${geometry#*x}
    [ -n "$gw" ] && [ "$gw" -gt 0 ] 2>/dev/null || gw=600
    [ -n "$gh" ] && [ "$gh" -gt 0 ] 2>/dev/null || gh=400
    action="click anywhere"
    xdotool mousemove --window "$win" $((RANDOM % gw)) $((RANDOM % gh)) click 1
  elif [ "$roll" -lt 80 ]; then
    # No zoom keys: the positions of the targets hold at 100 %.
    keys=(Return space Tab Tab Left Right Up Down 1 2 3 4 5 alt+Up alt+Left alt+Right alt+Right Escape)
    key=${keys[RANDOM % ${#keys[@]}]}
    action="key $key"
    xdotool key "$key"
  elif [ "$roll" -lt 83 ]; then
    action="close \"$caption\""  # the window manager's close, as the close box does
    xdotool key alt+F4
  else
    ms=$((20 + RANDOM % 980))
    action="wait $ms ms"
    sleep "$(printf '0.%03d' "$ms")" 2>/dev/null || sleep 1
  fi
  actions=$((actions + 1))
  echo "$actions [$caption] $action" >>"$log"
  # The answer: the program must take the ping within one second of the action.
  kill -0 "$pid" 2>/dev/null || continue
  # The window acted on may be gone by now (a page turned, "Iniciar" gave the index a new window):
  # the ping goes to every window the program has now as well, and any of them may answer.
  known=$(xdotool search --pid "$pid" 2>/dev/null | tr '\n' ' ')
  if ! ms=$("$xping" 1000 "$win" ${known:-}); then
    kill -0 "$pid" 2>/dev/null || continue  # it ended meanwhile; check_alive says how
    fail "no answer within one second after: $action"
  fi
  if awk -v a="$ms" -v b="$slowest" 'BEGIN { exit !(a > b) }'; then slowest=$ms slowest_action=$action; fi
done
echo "x11 soak: seed $seed, $actions actions in $seconds s over $rounds rounds; slowest answer ${slowest} ms (after: $slowest_action)"
