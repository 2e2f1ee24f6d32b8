extern char tiles_tiles[];
extern char tiles_map[];

/* The second tile, a diagonal, and the map of four cells with the first tile merged. */
int main() {
    if ((tiles_tiles[16] & 255) != 0x80) return 1;
    if ((tiles_tiles[18] & 255) != 0x40) return 2;
    if ((tiles_tiles[47] & 255) != 0x99) return 3;
    if (tiles_map[0] != 0 || tiles_map[1] != 1 || tiles_map[2] != 2 || tiles_map[3] != 0)
        return 4;
    return 42;
}
