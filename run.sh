#!/bin/sh
# Builds the game and starts it. Options go to the game: try --help.
set -eu
root=$(dirname "$0")
"$root/tools/build.sh" tovarin >&2
exec "$root/build/bin/tovarin" "$@"
