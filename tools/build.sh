#!/bin/sh
# Installs the Debian packages that are missing, then builds one target into build/.
# Usage: tools/build.sh TARGET [FURTHER_PACKAGE...]
set -eu
cd "$(dirname "$0")/.."
target=$1
shift

missing=
for package in \
    g++ cmake ninja-build pkgconf \
    libsdl2-dev libx11-dev libopenal-dev libvorbis-dev libglib2.0-dev libcairo2-dev librsvg2-dev libjpeg62-turbo-dev \
    libtomlplusplus-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
    fonts-quicksand zenity xdg-utils "$@"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing="$missing $package"
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    [ "$(id -u)" -eq 0 ] && as_root= || as_root=sudo
    $as_root apt-get update
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
fi

[ -f build/build.ninja ] || cmake --preset release
cmake --build build --target "$target"
