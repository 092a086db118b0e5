# Sourced by the test stages (tests/*/extra.sh). `needs STAGE COMMAND PACKAGE [COMMAND PACKAGE...]`
# stops the stage with one plain line when a program it runs is not installed, instead of letting
# it fail later on what that program did not print.
needs() {
  local stage=$1 missing=()
  shift
  while [ $# -ge 2 ]; do
    command -v "$1" > /dev/null || missing+=("$1 (package $2)")
    shift 2
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$stage: cannot run, missing: ${missing[*]}; scripts/setup.sh installs them" >&2
    exit 1
  fi
}
