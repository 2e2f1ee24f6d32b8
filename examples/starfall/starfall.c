// Starfall: stars fall from the sky; move the basket with LEFT and RIGHT to catch them.
// Each catch scores a point and makes the next stars fall faster; three stars that reach the
// grass end the game, and the exit value is the score.
//
// What it shows: a background drawn in meadow.png (made by make_meadow.py) that the kit
// converts to tiles, sprites for the basket and the stars, the window as a panel that slides
// over the picture, a VBlank handler that counts the frames and makes the stars twinkle,
// sound effects, and the game's states in a table of functions; built with -DCOLOUR, the
// same game in colour from meadow_colour.png.
#include <gb.h>
#include <stdlib.h>
#include <string.h>

// meadow.png, converted by the driver: its tiles from number 0, and a map of 20 x 18 cells.
extern const unsigned char meadow_tiles[];
extern const unsigned char meadow_map[];
#define MEADOW_CELLS (SCREEN_COLS * SCREEN_ROWS)

#ifdef COLOUR
// The colour build (tavrin --cgb=enhanced -DCOLOUR): meadow_colour.png converted by
// png2tiles -c -p 1 -n meadow -i meadow_colour.h gives the same tiles and map, each cell's
// palette from palette 1 on (palette 0 keeps the greys of the panel's text), and their colours.
#include "meadow_colour.h"

// Sprite palette 0 for the stars, 1 for the basket; colour 0 is transparent.
const unsigned sprite_colours[8] = {
    0, RGB(31, 31, 20), RGB(30, 24, 4), RGB(16, 10, 2),
    0, RGB(28, 22, 14), RGB(20, 12, 6), RGB(8, 4, 2),
};
#endif

// Sprite tiles go above the font (tiles 0x20-0x7E), where nothing else lives.
#define BASKET_TILE 0x80
#define STAR_TILE 0x81 // and 0x82, its twinkle

// Sprites 0 and 1 are the basket's halves, the stars follow.
#define BASKET_SPRITE 0
#define FIRST_STAR_SPRITE 2
#define STARS 4

// Screen pixels. The basket stands on the grass, which starts at row 120.
#define BASKET_Y 112
#define BASKET_WIDTH 16
#define BASKET_STEP 2
#define CATCH_Y (BASKET_Y - 6)
#define GRASS_Y 120
#define RIGHT_EDGE (SCREEN_WIDTH - BASKET_WIDTH)

// A star's height is kept in 16ths of a pixel, so that its speed can grow a little at a time.
#define SUBPIXELS 16
#define FIRST_SPEED 16 // a pixel a frame
#define TOP_SPEED 40

// Frames from one star to the next: fewer with every catch, down to the shortest gap.
#define FIRST_GAP 50
#define SHORTEST_GAP 20
#define GAME_OVER_FRAMES 300 // five seconds

// The window's top edge: the panel up over the picture, or only its first row showing.
#define PANEL_UP 80
#define PANEL_DOWN (SCREEN_HEIGHT - 8)
#define PANEL_ROWS ((SCREEN_HEIGHT - PANEL_UP) / 8)

enum state { TITLE, PLAYING, GAME_OVER, THE_END };

struct star {
    int x;     // screen pixels
    int y;     // 16ths of a pixel, from the top of the screen
    int speed; // 16ths of a pixel a frame
    char falling;
};

// The basket's left half; the right half is the same tile mirrored. Colour 0 is transparent.
//   3.......
//   32......
//   33333333
//   .3212121
//   .3333333
//   ..321212
//   ..333333
const unsigned char basket_tile[16] = {0x80, 0x80, 0x80, 0xC0, 0xFF, 0xFF, 0x55, 0x6A,
                                       0x7F, 0x7F, 0x2A, 0x35, 0x3F, 0x3F, 0x00, 0x00};

// A star filled with dark grey, then the same star filled with light grey.
const unsigned char star_tiles[32] = {
    0x18, 0x18, 0x24, 0x3C, 0xE7, 0xFF, 0x81, 0xFF, 0x42, 0x7E, 0x42, 0x66, 0xC3, 0xC3, 0x00, 0x00,
    0x18, 0x18, 0x3C, 0x24, 0xFF, 0xE7, 0xFF, 0x81, 0x7E, 0x42, 0x66, 0x42, 0xC3, 0xC3, 0x00, 0x00};

// The first stars always fall at these columns, so that a new player (and the kit's test)
// meets the same start; after them the columns are random.
const unsigned char first_columns[] = {76, 40, 112, 24, 136, 64};
#define FIRST_COLUMNS sizeof(first_columns)

struct star stars[STARS];
int basket_x, score, lives, state;
int stars_dropped, next_star, panel_y, over_frames;

// The window's map: one row of 20 tiles, whose numbers are the font's character codes.
void panel_line(int row, const char *text) {
    char line[SCREEN_COLS];
    int n = strlen(text);
    memset(line, ' ', SCREEN_COLS);
    memcpy(line, text, n < SCREEN_COLS ? n : SCREEN_COLS);
    set_win_map(0, row, SCREEN_COLS, 1, line);
}

void panel_clear() {
    for (int row = 1; row < PANEL_ROWS; row++)
        panel_line(row, "");
}

// Three digits into text, from the right.
void put_number(char *text, int n) {
    for (int i = 2; i >= 0; i--) {
        text[i] = '0' + n % 10;
        n = n / 10;
    }
}

void show_status() {
    char text[] = "SCORE 000    LIVES 3";
    put_number(text + 6, score);
    text[19] = '0' + lives;
    panel_line(0, text);
}

// Runs in every vertical blank, after the run-time has copied the sprites to the screen.
// Short work only: the main program is stopped while it runs. Its counts are static, kept
// from one call to the next, and its own: a value that the main program also changed would
// need more care, since the handler can stop it half-way through an assignment.
void vblank() {
    static unsigned ticks;
    static char twinkle;
    ticks++;
    if ((ticks & 7) == 0) {
        twinkle = !twinkle;
        for (int i = 0; i < STARS; i++)
            sprite_tile(FIRST_STAR_SPRITE + i, STAR_TILE + twinkle);
    }
}

// Channel 1 with a sweep that slides the pitch, or without one (0).
void beep(int sweep, int hz, int length) {
    sound_sweep(sweep);
    sound_tone(1, hz, length, ENVELOPE(12, 0, 2));
}

void draw_meadow() {
    int count = 0;
    // The converter numbers tiles in the order they first appear in the map, so the highest
    // number in the map tells how many there are.
    for (int i = 0; i < MEADOW_CELLS; i++)
        if (meadow_map[i] >= count)
            count = meadow_map[i] + 1;
    set_tiles(0, count, meadow_tiles);
    set_bkg_map(0, 0, SCREEN_COLS, SCREEN_ROWS, meadow_map);
#ifdef COLOUR
    set_bkg_attrs(0, 0, SCREEN_COLS, SCREEN_ROWS, meadow_attrs);
    set_bkg_palette(MEADOW_FIRST_PALETTE, MEADOW_PALETTE_COUNT, meadow_palettes);
#endif
}

void load_sprites() {
    set_tiles(BASKET_TILE, 1, basket_tile);
    set_tiles(STAR_TILE, 2, star_tiles);
    sprites_clear();
    sprite_tile(BASKET_SPRITE, BASKET_TILE);
    sprite_tile(BASKET_SPRITE + 1, BASKET_TILE);
    sprite_attr(BASKET_SPRITE + 1, SPRITE_FLIP_X);
#ifdef COLOUR
    set_sprite_palette(0, 2, sprite_colours);
    sprite_attr(BASKET_SPRITE, SPRITE_COLOUR(1));
    sprite_attr(BASKET_SPRITE + 1, SPRITE_FLIP_X | SPRITE_COLOUR(1));
#endif
    sprites_on();
}

// The stars and the basket off the screen; each keeps its tile.
void hide_sprites() {
    for (int i = 0; i < STARS; i++) {
        stars[i].falling = 0;
        sprite_hide(FIRST_STAR_SPRITE + i);
    }
    sprite_hide(BASKET_SPRITE);
    sprite_hide(BASKET_SPRITE + 1);
}

void move_basket() {
    sprite_move(BASKET_SPRITE, basket_x, BASKET_Y);
    sprite_move(BASKET_SPRITE + 1, basket_x + 8, BASKET_Y);
}

void show_title() {
    panel_line(0, "");
    panel_line(1, "      STARFALL");
    panel_line(3, "  catch the stars:");
    panel_line(4, " three lost, it ends");
    panel_line(6, "    press  START");
    panel_y = PANEL_UP;
    move_win(0, panel_y);
}

void start_game() {
    score = 0;
    lives = 3;
    basket_x = RIGHT_EDGE / 2;
    stars_dropped = 0;
    next_star = 30; // half a second to get ready
    hide_sprites();
    move_basket();
    show_status();
    srand(frame_count()); // the player's timing makes every game after the first stars new
    beep(0, 523, 12);
}

// A star starts above the top of the screen in a free slot, if there is one.
void drop_star() {
    int column;
    if (stars_dropped < FIRST_COLUMNS)
        column = first_columns[stars_dropped];
    else
        column = rand() % (SCREEN_WIDTH - 8);
    for (int i = 0; i < STARS; i++) {
        struct star *s = &stars[i];
        if (!s->falling) {
            s->x = column;
            s->y = -8 * SUBPIXELS;
            s->speed = FIRST_SPEED + score;
            if (s->speed > TOP_SPEED)
                s->speed = TOP_SPEED;
            s->falling = 1;
            stars_dropped++;
            return;
        }
    }
}

void caught(struct star *s) {
    s->falling = 0;
    score++;
    show_status();
    beep(SWEEP(1, 0, 6), 660, 16); // a rising chirp
}

void lost(struct star *s) {
    s->falling = 0;
    lives--;
    show_status();
    sound_noise(NOISE(5, 0, 3), 24, ENVELOPE(12, 0, 2)); // a thud
}

int in_basket(struct star *s) {
    return s->x + 8 > basket_x && s->x < basket_x + BASKET_WIDTH;
}

void move_stars() {
    for (int i = 0; i < STARS; i++) {
        struct star *s = &stars[i];
        if (s->falling) {
            s->y += s->speed;
            int y = s->y / SUBPIXELS;
            if (y >= CATCH_Y && y < GRASS_Y - 8 && in_basket(s))
                caught(s);
            else if (y >= GRASS_Y - 8)
                lost(s);
        }
        if (s->falling)
            sprite_move(FIRST_STAR_SPRITE + i, s->x, s->y / SUBPIXELS);
        else
            sprite_hide(FIRST_STAR_SPRITE + i);
    }
}

// The panel slides towards its place, four pixels a frame.
void slide_panel(int to) {
    if (panel_y < to)
        panel_y += 4;
    else if (panel_y > to)
        panel_y -= 4;
    move_win(0, panel_y);
}

// Each state is one frame's work and gives the state of the next frame.
int title_frame() {
    if (joypad_pressed() & PAD_START) {
        start_game();
        return PLAYING;
    }
    return TITLE;
}

int playing_frame() {
    int keys = joypad();
    if ((keys & PAD_LEFT) && basket_x > 0)
        basket_x -= BASKET_STEP;
    if ((keys & PAD_RIGHT) && basket_x < RIGHT_EDGE)
        basket_x += BASKET_STEP;
    move_basket();
    if (--next_star == 0) {
        drop_star();
        next_star = FIRST_GAP - score;
        if (next_star < SHORTEST_GAP)
            next_star = SHORTEST_GAP;
    }
    move_stars();
    if (panel_y < PANEL_DOWN) {
        slide_panel(PANEL_DOWN);
        if (panel_y == PANEL_DOWN)
            panel_clear(); // the title's lines are out of sight now
    }
    if (lives == 0) {
        panel_line(2, "     GAME  OVER");
        panel_line(4, " START: play again");
        hide_sprites(); // sprites show above the window
        beep(SWEEP(3, 1, 2), 392, 48); // a falling tone
        over_frames = 0;
        return GAME_OVER;
    }
    return PLAYING;
}

// The game over panel waits five seconds for START, then the program ends.
int game_over_frame() {
    slide_panel(PANEL_UP);
    if (joypad_pressed() & PAD_START) {
        start_game();
        return PLAYING;
    }
    return ++over_frames < GAME_OVER_FRAMES ? GAME_OVER : THE_END;
}

// The functions of the states, by their number.
typedef int (*state_frame)(void);
state_frame states[] = {title_frame, playing_frame, game_over_frame};

int main() {
    display_off(); // everything below is copied at once
    draw_meadow();
    load_sprites();
    show_title();
    win_on();
    display_on();
    sound_on();
    set_interrupt(INT_VBLANK, vblank);
    interrupts_on();
    state = TITLE;
    while (state != THE_END) {
        state = states[state]();
        wait_vbl();
    }
    return score;
}
