#!/usr/bin/env bash
# Installs the Debian 12 packages that the atlas, its build, its tests and its benchmarks need,
# skipping those already present. Only what is listed here is installed (no recommended packages),
# so everything a stage loads at run time must be in the list.
set -euo pipefail
# One package a line, grouped by what needs it.
packages=(
  # build
  build-essential
  cmake
  pkg-config
  qt6-base-dev
  qt6-base-dev-tools
  libgl-dev
  libxcb1-dev
  libfontconfig-dev
  qt6-svg-dev
  # the program: the X11 platform plugin, fonts, the toolkit's Spanish texts
  qt6-qpa-plugins
  fontconfig
  fonts-liberation2
  qt6-translations-l10n
  # unit tests and benchmarks (pdftoppm renders a saved PDF back to pixels)
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  hyperfine
  poppler-utils
  # sanitizer and fuzzing stage
  clang
  libclang-rt-14-dev
  # end-to-end stage: an X server, a window manager, input
  xvfb
  xauth
  openbox
  xdotool
  x11-utils
  bc
  # the soak under X: its tool that pings the program as a window manager does
  libx11-dev
  # libwmf, the reference for the metafile tests and benchmarks (not used by the atlas); its
  # pkg-config file links libjpeg, which libwmf-dev does not bring, and its converters load the URW
  # fonts, which Debian only recommends
  libwmf-bin
  libwmf-dev
  libjpeg-dev
  fonts-urw-base35
  # install stage
  desktop-file-utils
  # package stage: dpkg-shlibdeps, and lintian to judge the package
  dpkg-dev
  lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
      echo "setup: these packages are missing and only root can install them: run 'bash scripts/setup.sh' as root" >&2
      exit 1
    fi
    SUDO=sudo
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
