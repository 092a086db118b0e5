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
