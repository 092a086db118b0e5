# Shared by the end-to-end walks; sourced, not run.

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

# Waits up to three seconds until no visible window's title is exactly $1; fails (returns 1) if
# one still shows then.
gone() {
  for _ in $(seq 1 30); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits up to five seconds for the program ($pid) to end, and fails (with the caller's `fail`)
# unless it ends with status 0.
expect_clean_end() {
  local code
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end"
  wait "$pid" && code=0 || code=$?
  pid=
  [ "$code" -eq 0 ] || fail "exit code $code"
}

# Types keys into a window, which takes the keyboard focus first.
key() {
  local id=$1 keys=$2
  sleep 0.3
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key --clearmodifiers "$keys"
}

# Starts openbox, the window manager of a plain Debian desktop session, in the background; sets $wm
# to its process id and returns once it manages the display (1 if it never does).
start_openbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  return 1
}
