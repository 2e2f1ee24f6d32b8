#pragma no_such_pragma
/* A file in ROM bank 3: its code in _CODE_3, its strings, switch table and const data in
   _DATA_3; its RAM globals stay in _BSS and its initial values in _INITIALIZER (bank 0). A
   pragma the compiler does not know is passed over with a warning. */
extern const unsigned char tiles[];
void draw(int bank, const unsigned char *data);
#pragma bank 3
#pragma bank 3
static const char title[] = "far";
const int widths[3] = {8, 16, 32};
const unsigned char banks[] = {__bank(tiles), __bank(draw) + 1, (unsigned char)__bank(widths)};
int score = 5;
int lives;
static int frames;

int level(int n) {
    switch (n) {
    case 1: return widths[0];
    case 2: return widths[1];
    case 3: return widths[2];
    }
    draw(__bank(tiles), tiles);
    return __bank(level) + __bank(title) + __bank(frames) + __bank(score);
}
