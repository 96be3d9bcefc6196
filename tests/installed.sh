#!/bin/sh
# Installs the game into a folder of its own and starts it from elsewhere: it must find its module and its
# art beside its real file, and bring a desktop entry and an icon along.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
grep -qx 'Exec=tovarin' "$prefix/share/applications/tovarin.desktop"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/tovarin.svg"
cd /
output=$(timeout 6 xvfb-run --auto-servernum "$prefix/bin/tovarin" 2>&1 || true)
echo "$output"
echo "$output" | grep -q 'screen view: Tovarin$'
! echo "$output" | grep -q 'missing\|cannot be'
