#!/usr/bin/env bash
# Builds the Debian package build/espejismar_VERSION_ARCH.deb from a build tree in which the program
# and its icons are built: the installed tree under /usr (program, menu entry, icons), the Spanish
# manual page, the copyright and changelog, with the dependencies dpkg-shlibdeps reads off the
# binary plus what the atlas loads at run time that no link shows.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

version=$(sed -n 's/^project(espejismar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package: no version in CMakeLists.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)
# Loaded at run time, not linked: the X11 platform plugin, the fonts the pages name, the toolkit's
# Spanish texts (the message box's "Aceptar").
runtime=(qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr > /dev/null

# A release binary: no debugging sections, no build notes.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$root/usr/bin/espejismar"

doc=$root/usr/share/doc/espejismar
install -d "$doc" "$root/usr/share/man/man6"
install -m 644 packaging/copyright "$doc/copyright"
sed "s/@VERSION@/$version/" packaging/changelog | gzip -9n > "$doc/changelog.gz"
sed "s/@VERSION@/$version/" packaging/espejismar.6 | gzip -9n > "$root/usr/share/man/man6/espejismar.6.gz"
chmod 644 "$doc/changelog.gz" "$root/usr/share/man/man6/espejismar.6.gz"
find "$root" -type d -exec chmod 755 {} +

# dpkg-shlibdeps reads debian/control of the folder it runs in.
mkdir -p "$work/src/debian"
printf 'Source: espejismar\n\nPackage: espejismar\nArchitecture: any\n' > "$work/src/debian/control"
shlibs=$(cd "$work/src" && dpkg-shlibdeps -O "$root/usr/bin/espejismar" | sed -n 's/^shlibs:Depends=//p')
depends="$shlibs, $(IFS=,; echo "${runtime[*]}" | sed 's/,/, /g')"

size=$(du -sk --apparent-size "$root/usr" | cut -f1)
install -d "$root/DEBIAN"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" -e "s/@DEPENDS@/$depends/" \
  packaging/control.in > "$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

deb=$build/espejismar_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" > /dev/null
echo "$deb"
