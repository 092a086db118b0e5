#!/usr/bin/env bash
# By hand, as root, with network access to a Debian mirror (not part of `make test`): install the
# package with apt in a fresh minimal Debian 12 made by debootstrap, run the program from its menu
# entry's command without a display, then remove it and check that none of its files is left.
#   bash tests/package/apt_in_chroot.sh build/espejismar_1.0.0_amd64.deb [ROOT]
set -euo pipefail
deb=$(realpath "$1")
root=${2:-$(mktemp -d /var/tmp/espejismar-chroot.XXXXXX)}
[ -x "$root/bin/bash" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian > /dev/null
cp "$deb" "$root/tmp/espejismar.deb"
cp /etc/resolv.conf "$root/etc/resolv.conf"
chroot "$root" /bin/bash -euo pipefail -c '
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq /tmp/espejismar.deb > /dev/null
  dpkg -L espejismar > /tmp/files
  command=$(sed -n "s/^Exec=//p" /usr/share/applications/espejismar.desktop)
  code=0; err=$(env -u DISPLAY $command 2>&1) || code=$?
  [ "$code" -eq 1 ] || { echo "the installed program: exit $code, $err" >&2; exit 1; }
  echo "installed; $command without a display: $err"
  apt-get remove -y -qq espejismar > /dev/null
  left=$(while read -r f; do [ -f "$f" ] && echo "$f"; done < /tmp/files || true)
  [ -z "$left" ] || { echo "left behind: $left" >&2; exit 1; }
  echo "removed; no file of it left"
'
