#!/usr/bin/env bash
# Install stage: `cmake --install` into a temporary prefix, then again under DESTDIR as a package
# would. The tree must hold the program and nothing else but a menu entry that
# desktop-file-validate accepts and the icon at every usual size of the hicolor theme.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
sizes=(16 22 24 32 48 64 128 256)

source "$(dirname "$0")/../support/needs.sh"
needs install desktop-file-validate desktop-file-utils cmake cmake

fail() { echo "install: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Width and height of a PNG file, from its header.
png_size() {
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not a PNG"; return; }
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

check() {  # PREFIX ROOT: installed for PREFIX, found under ROOT
  local prefix=$1 root=$2
  local program=$prefix/bin/espejismar entry=$root$prefix/share/applications/espejismar.desktop
  local expected=("$root$program" "$entry")
  for s in "${sizes[@]}"; do expected+=("$root$prefix/share/icons/hicolor/${s}x${s}/apps/espejismar.png"); done
  diff <(printf '%s\n' "${expected[@]}" | sort) <(find "${root:-$prefix}" -type f | sort) ||
    fail "the installed files under $root are not the program, its entry and its icons (above: - missing, + extra)"

  [ -x "$root$program" ] || fail "$root$program is not executable"
  local err code=0
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root$program" 2>&1) || code=$?
  [ "$code" -eq 1 ] && [[ $err == *"no hay pantalla"* ]] ||
    fail "the installed program does not run: exit $code, $err"

  local verdict
  verdict=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry: $verdict"
  [ -z "$verdict" ] || fail "desktop-file-validate warns about $entry: $verdict"
  local line
  for line in "Name=Espejismar" "Exec=$program" "Icon=espejismar" "Categories=Education;" "Terminal=false"; do
    grep -qxF "$line" "$entry" || fail "$entry lacks the line $line"
  done
  grep -q '^Comment=.*ilusiones ópticas' "$entry" || fail "$entry has no Spanish comment"

  for s in "${sizes[@]}"; do
    local icon=$root$prefix/share/icons/hicolor/${s}x${s}/apps/espejismar.png
    [ "$(png_size "$icon")" = "${s}x${s}" ] || fail "$icon is $(png_size "$icon"), not ${s}x${s}"
  done
}

cmake --install "$build" --prefix "$work/prefix" > /dev/null
check "$work/prefix" ""
DESTDIR="$work/root" cmake --install "$build" --prefix /opt/espejismar > /dev/null
check /opt/espejismar "$work/root"
echo "install: program, menu entry and icons at ${sizes[*]} px: ok"
