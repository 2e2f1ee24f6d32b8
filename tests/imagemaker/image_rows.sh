#!/usr/bin/env bash
# Shows a cartridge image compactly: its size, then every 16-byte row that is not all zero.
#   image_rows.sh IMAGE
set -eu
echo "size: $(wc -c <"$1")"
od -A x -t x1 -v -w16 "$1" | grep -v -E '^[0-9a-f]+( 00){16}$' | grep -E '^[0-9a-f]+ ' || true
