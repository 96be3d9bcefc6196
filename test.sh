#!/bin/sh
# Builds everything and runs the tests. Options go to CTest: try -R Sound.
set -eu
cd "$(dirname "$0")"
tools/build.sh all xvfb xauth xdotool
exec ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
