/* The same picture packed (--png-packed): the tiles unpacked into tile memory by
 * set_tiles_packed, the map and the attributes into work RAM by unpack. The exit value is the
 * number of bytes of the tiles. */
#include <gb.h>

extern const unsigned char art_tiles[], art_map[], art_attrs[];
extern const unsigned art_palettes[];

int main() {
    unsigned char cells[2], attrs[2];
    unsigned tile_bytes;
    display_off();
    tile_bytes = set_tiles_packed(0, art_tiles);
    unpack(cells, art_map);
    unpack(attrs, art_attrs);
    set_bkg_map(0, 0, 2, 1, cells);
    set_bkg_attrs(0, 0, 2, 1, attrs);
    set_bkg_palette(0, 2, art_palettes);
    display_on();
    return tile_bytes;
}
