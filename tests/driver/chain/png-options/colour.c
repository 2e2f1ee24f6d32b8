/* art.png at the screen's top left in its own colours: converted by the driver with
 * --png-colour --png-palette=1, so its two palettes are 1 and 2 and palette 0 keeps the greys. */
#include <gb.h>

extern const unsigned char art_tiles[], art_map[], art_attrs[];
extern const unsigned art_palettes[];

int main() {
    display_off();
    set_tiles(0, 2, art_tiles);
    set_bkg_map(0, 0, 2, 1, art_map);
    set_bkg_attrs(0, 0, 2, 1, art_attrs);
    set_bkg_palette(1, 2, art_palettes);
    display_on();
    return art_attrs[0] & 7;
}
