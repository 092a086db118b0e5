#!/usr/bin/env bash
# Package stage: build the Debian package, check its files against the expected set and its
# control fields, let lintian judge it (any error fails), then unpack it into a temporary root and
# run the program from there without a display: one Spanish line and exit 1 show that the binary
# and everything it embeds came through whole.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)

source "$here/tests/support/needs.sh"
needs package dpkg-deb dpkg dpkg-shlibdeps dpkg-dev lintian lintian strip binutils

fail() { echo "package: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target espejismar espejismar_icons -j "$(nproc)" > /dev/null
deb=$(bash "$here/scripts/package.sh" "$build" 2> "$work/package.err") ||
  fail "scripts/package.sh failed: $(cat "$work/package.err")"
[[ $(basename "$deb") =~ ^espejismar_[0-9.]+_$(dpkg --print-architecture)\.deb$ ]] || fail "unexpected name $deb"

expected=(/usr/bin/espejismar /usr/share/applications/espejismar.desktop
  /usr/share/doc/espejismar/changelog.gz /usr/share/doc/espejismar/copyright
  /usr/share/man/man6/espejismar.6.gz)
for s in 16 22 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${s}x${s}/apps/espejismar.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort) ||
  fail "the package's files are not the expected set (above: - missing, + extra)"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done

# Errors fail the stage; the warnings and notes lintian may give are listed in the README.
verdict=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -q '^E:' <<< "$verdict"; then fail "lintian reports errors:"$'\n'"$verdict"; fi
[ -z "$verdict" ] || echo "$verdict"

dpkg-deb -x "$deb" "$work/root"
gzip -dc "$work/root/usr/share/man/man6/espejismar.6.gz" | grep -q '^\.SH TECLAS' || fail "the manual page has no keys section"
code=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/espejismar" 2>&1) || code=$?
[ "$code" -eq 1 ] && [ "$(grep -c . <<< "$err")" -eq 1 ] && [[ $err == *"no hay pantalla"* ]] ||
  fail "the unpacked program does not run: exit $code, $err"
echo "package: $(basename "$deb"): files, dependencies, lintian and the unpacked program: ok"
