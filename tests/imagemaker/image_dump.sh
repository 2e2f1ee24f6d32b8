#!/usr/bin/env bash
# Shows a cartridge image of any size compactly: its size, then od's rows, a run of rows alike
# shown once and then as "*".
#   image_dump.sh IMAGE
set -eu
echo "size: $(wc -c <"$1")"
od -A x -t x1 -w16 "$1"
