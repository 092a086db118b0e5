# Sourced by the test stages that need an X server. `in_xvfb SERVER_ARGS COMMAND...` runs COMMAND
# under a fresh Xvfb started with SERVER_ARGS. xvfb-run -a takes the first free display from the
# number it is given; starting from a random number keeps two stages that run at the same time on
# one machine from racing for the same display.
in_xvfb() {
  local server_args=$1
  shift
  xvfb-run -a -n $((100 + RANDOM % 900)) -s "$server_args" "$@"
}
