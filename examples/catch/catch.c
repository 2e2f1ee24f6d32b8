/* Catch: fruit falls from the sky; steer the basket with LEFT and RIGHT to catch it. Three
 * missed and the game is over; the exit value is the score. The fruits are an array of
 * structures, walked with a pointer. tavrin builds it all in one command:
 *
 *     tavrin --png-packed -o catch catch.c sky.png tune.song ding.song thud.song game_over.song
 *
 * The sky is sky.png, made into packed tiles and a packed map by png2tiles -z, and unpacked
 * when the game starts. Each .song file becomes a song for the music player: the tune plays
 * under the whole game, ding and thud are sound effects that borrow a channel for a moment,
 * and game_over plays once at the end.
 *
 * Two GameBoys joined by the link cable play side by side, their fruit falling from the same
 * seed, each showing the other's score; alone, the game is for one player. */
#include <gb.h>
#include <stdio.h>
#include <stdlib.h>

extern const unsigned char sky_tiles[]; /* from sky.png, packed */
extern const unsigned char sky_map[];
unsigned char sky_cells[SCREEN_COLS * SCREEN_ROWS]; /* the map unpacked, kept to restore it */

extern const unsigned char tune[]; /* from the .song files */
extern const unsigned char ding[];
extern const unsigned char thud[];
extern const unsigned char game_over[];

#define FRUITS 3         /* sprites 0-2; the basket is sprites 3 and 4 */
#define BASKET 3
#define FRUIT_TILE 0x80  /* after the font, clear of the sky's tiles */
#define BASKET_TILE 0x81
#define BASKET_Y 112     /* screen row of the basket's top */
#define GROUND_Y 128     /* where a missed fruit lands */
#define BASKET_MAX (SCREEN_WIDTH - 16)

const unsigned char sprite_tiles[48] = {
    0x10, 0x10, 0x08, 0x08, 0x7E, 0x7E, 0x99, 0xE7, 0xBD, 0xC3, 0xBD, 0xC3, 0x5A, 0x66, 0x3C, 0x3C,
    0x80, 0x80, 0xFF, 0xFF, 0x80, 0xFF, 0xAA, 0xD5, 0x95, 0xEA, 0x40, 0x7F, 0x3F, 0x3F, 0x00, 0x00,
    0x01, 0x01, 0xFF, 0xFF, 0x01, 0xFF, 0x55, 0xAB, 0xA9, 0x57, 0x02, 0xFE, 0xFC, 0xFC, 0x00, 0x00,
};

/* A falling fruit: where it is on the screen, and its sprite. */
typedef struct fruit {
    int x, y;
    unsigned char sprite;
} Fruit;

Fruit fruits[FRUITS];
int basket_x;
int score;
int lives;
volatile int ticks; /* frames, counted by the VBlank handler */

/* The link cable. At the title both GameBoys wait as slaves with HELLO ready to go out; the
 * one where START is pressed first becomes the master and sends HELLO. A partner answers
 * HELLO, and gets the seed of the fruit in the next frame; then the master sends its score
 * once a frame and receives the partner's in the same transfer. With nothing at the other
 * end the master receives NO_ANSWER, and plays alone. */
#define HELLO 0x5A
#define NO_ANSWER 0xFF
enum cable { ALONE, ASKED, SLAVE, MASTER };
volatile int cable; /* ALONE, or how this GameBoy plays with its partner */
volatile int rival; /* the partner's score */
volatile int seed;  /* the slave's seed, from the master */

/* Runs in every vertical blank, after the run-time has copied the sprites to the screen. */
void vblank(void)
{
    ticks++;
}

/* The picture of sky.png into the background; its tiles are numbered from 0 in the map. The
 * packed tiles know their own length; the map is unpacked to work RAM first, since the text
 * lines are drawn over it and the sky is put back from there. */
void draw_sky(void)
{
    display_off();
    set_tiles_packed(0, sky_tiles);
    unpack(sky_cells, sky_map);
    set_bkg_map(0, 0, SCREEN_COLS, SCREEN_ROWS, sky_cells);
    set_tiles(FRUIT_TILE, 3, sprite_tiles);
    display_on();
}

/* Rows of the sky put back where text stood. */
void restore_sky(int row, int rows)
{
    set_bkg_map(0, row, SCREEN_COLS, rows, sky_cells + SCREEN_COLS * row);
}

void show_status(void)
{
    gotoxy(0, 0);
    printf("SCORE %-3d    LIVES %d", score, lives);
    if (cable != ALONE) {
        gotoxy(0, 1);
        printf("RIVAL %-3d", rival);
    }
}

/* A score as one byte of the cable, never taken for NO_ANSWER. */
int score_byte(void)
{
    return score < NO_ANSWER ? score : NO_ANSWER - 1;
}

/* The slave's side, at the end of each transfer that the master clocked: the byte taken,
 * and the next transfer made ready at once, so that the master's next byte finds one. */
void on_serial(void)
{
    int byte = link_received();
    if (byte < 0)
        return;
    if (cable == ALONE) {
        if (byte == HELLO)
            cable = ASKED;
    } else if (cable == ASKED) {
        seed = byte;
        cable = SLAVE;
    } else {
        rival = byte;
    }
    link_start(cable == SLAVE ? score_byte() : HELLO, LINK_SLAVE);
}

/* START was pressed here first: this GameBoy calls as the master, which takes its bytes
 * itself. The seed follows a frame after HELLO, when the partner is ready again. */
void call_partner(void)
{
    set_interrupt(INT_SERIAL, 0);
    if (link_send(HELLO) == HELLO) {
        seed = ticks & 255;
        wait_vbl();
        link_send(seed);
        cable = MASTER;
    }
}

void drop(Fruit *f)
{
    f->x = 8 + rand() % (SCREEN_WIDTH - 24);
    f->y = -8 - rand() % 48;
}

void title(void)
{
    gotoxy(5, 6);
    printf("C A T C H");
    gotoxy(4, 9);
    printf("press START");
    cable = ALONE;
    set_interrupt(INT_SERIAL, on_serial);
    link_start(HELLO, LINK_SLAVE);
    for (;;) {
        int start = joypad_pressed() & PAD_START;
        if (cable == SLAVE)
            break;
        if (start && cable == ALONE) {
            call_partner();
            break;
        }
        wait_vbl();
    }
    srand(cable == ALONE ? ticks : seed);
    restore_sky(6, 4);
}

/* Once a frame of a game for two: the scores across the cable (the slave's side is
 * on_serial), and the rival's shown when it changed. */
void exchange_scores(void)
{
    static int shown;
    if (cable == MASTER) {
        int byte = link_send(score_byte());
        if (byte != NO_ANSWER)
            rival = byte;
    }
    if (rival != shown) {
        shown = rival;
        show_status();
    }
}

/* One frame of play: the basket follows the pad, each fruit falls, is caught or lands. */
void play_frame(void)
{
    Fruit *f;
    int keys = joypad();
    int speed = 1 + score / 8;
    if ((keys & PAD_LEFT) && basket_x > 0)
        basket_x -= 2;
    if ((keys & PAD_RIGHT) && basket_x < BASKET_MAX)
        basket_x += 2;
    sprite_move(BASKET, basket_x, BASKET_Y);
    sprite_move(BASKET + 1, basket_x + 8, BASKET_Y);
    for (f = fruits; f < fruits + FRUITS; f++) {
        f->y += speed;
        if (f->y >= BASKET_Y - 6 && f->y <= BASKET_Y && f->x > basket_x - 6 &&
            f->x < basket_x + 14) {
            score++;
            sfx_play(ding);
            show_status();
            drop(f);
        } else if (f->y >= GROUND_Y - 8) {
            lives--;
            sfx_play(thud);
            show_status();
            drop(f);
        }
        sprite_move(f->sprite, f->x, f->y);
    }
}

int main()
{
    int i;
    draw_sky();
    music_play(tune); /* from here on it plays in every vertical blank */
    set_interrupt(INT_VBLANK, vblank);
    interrupts_on();
    for (i = 0; i < FRUITS; i++) {
        fruits[i].sprite = i;
        sprite_tile(i, FRUIT_TILE);
    }
    sprite_tile(BASKET, BASKET_TILE);
    sprite_tile(BASKET + 1, BASKET_TILE + 1);
    title();

    score = 0;
    lives = 3;
    basket_x = (SCREEN_WIDTH - 16) / 2;
    for (i = 0; i < FRUITS; i++) {
        drop(&fruits[i]);
        fruits[i].y -= 40 * i;
    }
    show_status();
    sprites_on();
    while (lives > 0) {
        play_frame();
        if (cable != ALONE)
            exchange_scores();
        wait_vbl();
    }

    sprites_clear();
    gotoxy(5, 7);
    printf("GAME  OVER");
    music_play(game_over); /* in place of the tune, once */
    while (music_playing())
        wait_vbl();
    for (i = 0; i < 30; i++) /* and half a second of quiet */
        wait_vbl();
    return score;
}
