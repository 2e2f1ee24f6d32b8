#!/usr/bin/env bash
# Writes an Intel hex file for the image maker's benchmark: RECORDS data records of 14 bytes
# (the linker's longest) at random addresses in the 32 KB image, then the end record.
#
#   gen.sh OUT.ihx [RECORDS] [SEED]     defaults: 100000 records, seed 1
set -eu
out=${1:?usage: gen.sh OUT.ihx [RECORDS] [SEED]}
records=${2:-100000}
seed=${3:-1}
awk -v records="$records" -v seed="$seed" '
BEGIN {
    srand(seed)
    for (r = 0; r < records; r++) {
        address = int(rand() * (32768 - 14))
        sum = 14 + int(address / 256) + address % 256
        line = sprintf(":0E%04X00", address)
        for (i = 0; i < 14; i++) {
            b = int(rand() * 256)
            sum += b
            line = line sprintf("%02X", b)
        }
        printf "%s%02X\n", line, (256 - sum % 256) % 256
    }
    print ":00000001FF"
}' >"$out"
