/* gb.h: the GameBoy's hardware for programs of this kit.
 *
 * The registers are bytes of the predeclared array memory[], which starts at address 0,
 * so each name below can be read and assigned: LCDC = 0x91; if (LY == 144) ...
 * memory[] is an array of char, which is signed: a register read gives -128 to 127.
 * Mask with 255 (or use UBYTE) before comparing with values of 128 and more:
 *   while (UBYTE(LY) != 144) ;
 */
#ifndef GB_H
#define GB_H

#define UBYTE(x) ((x) & 255)

/* Joypad, serial, timer, interrupts */
#define P1 memory[0xFF00]
#define JOYP memory[0xFF00]
#define SB memory[0xFF01]
#define SC memory[0xFF02]
#define DIV memory[0xFF04]
#define TIMA memory[0xFF05]
#define TMA memory[0xFF06]
#define TAC memory[0xFF07]
#define IF memory[0xFF0F]
#define IE memory[0xFFFF]

/* Sound */
#define NR10 memory[0xFF10]
#define NR11 memory[0xFF11]
#define NR12 memory[0xFF12]
#define NR13 memory[0xFF13]
#define NR14 memory[0xFF14]
#define NR21 memory[0xFF16]
#define NR22 memory[0xFF17]
#define NR23 memory[0xFF18]
#define NR24 memory[0xFF19]
#define NR30 memory[0xFF1A]
#define NR31 memory[0xFF1B]
#define NR32 memory[0xFF1C]
#define NR33 memory[0xFF1D]
#define NR34 memory[0xFF1E]
#define NR41 memory[0xFF20]
#define NR42 memory[0xFF21]
#define NR43 memory[0xFF22]
#define NR44 memory[0xFF23]
#define NR50 memory[0xFF24]
#define NR51 memory[0xFF25]
#define NR52 memory[0xFF26]
#define WAVE_RAM 0xFF30 /* 16 bytes: memory[WAVE_RAM + i] */

/* Display */
#define LCDC memory[0xFF40]
#define STAT memory[0xFF41]
#define SCY memory[0xFF42]
#define SCX memory[0xFF43]
#define LY memory[0xFF44]
#define LYC memory[0xFF45]
#define DMA memory[0xFF46]
#define BGP memory[0xFF47]
#define OBP0 memory[0xFF48]
#define OBP1 memory[0xFF49]
#define WY memory[0xFF4A]
#define WX memory[0xFF4B]

/* Colour GameBoy registers (in colour mode only) */
#define KEY1 memory[0xFF4D] /* bit 7: double speed */
#define VBK memory[0xFF4F]  /* video RAM bank, bit 0 */
#define HDMA1 memory[0xFF51]
#define HDMA2 memory[0xFF52]
#define HDMA3 memory[0xFF53]
#define HDMA4 memory[0xFF54]
#define HDMA5 memory[0xFF55]
#define BCPS memory[0xFF68] /* background palette index, bit 7 counting up */
#define BCPD memory[0xFF69]
#define OCPS memory[0xFF6A] /* sprite palette index */
#define OCPD memory[0xFF6B]
#define SVBK memory[0xFF70] /* work RAM bank 1-7 at D000-DFFF */

/* LCDC bits */
#define LCDC_ON 0x80
#define LCDC_WIN_MAP_9C00 0x40
#define LCDC_WIN_ON 0x20
#define LCDC_TILES_8000 0x10
#define LCDC_BG_MAP_9C00 0x08
#define LCDC_SPRITES_8X16 0x04
#define LCDC_SPRITES_ON 0x02
#define LCDC_BG_ON 0x01

/* Interrupt bits of IE and IF */
#define INT_VBLANK 0x01
#define INT_STAT 0x02
#define INT_TIMER 0x04
#define INT_SERIAL 0x08
#define INT_JOYPAD 0x10

/* Memory map */
#define TILE_DATA 0x8000 /* tile n at TILE_DATA + 16 * n; the font: 0x20-0x7E, or text_font_at */
#define BG_MAP 0x9800    /* the text screen: BG_MAP + 32 * row + column */
#define WIN_MAP 0x9C00
#define OAM 0xFE00 /* sprite attributes: 40 entries of 4 bytes */

/* The text screen */
#define SCREEN_COLS 20
#define SCREEN_ROWS 18
#define SCREEN_WIDTH 160 /* pixels */
#define SCREEN_HEIGHT 144
#define MAP_STRIDE 32 /* bytes from one map row to the next */

/* Buttons: the bits of joypad(), for waitpad(mask) too */
#define PAD_RIGHT 0x01
#define PAD_LEFT 0x02
#define PAD_UP 0x04
#define PAD_DOWN 0x08
#define PAD_A 0x10
#define PAD_B 0x20
#define PAD_SELECT 0x40
#define PAD_START 0x80
#define PAD_ANY 0xFF

/* Sprite attributes: the bits of sprite_attr() */
#define SPRITE_PALETTE1 0x10 /* colours from OBP1 instead of OBP0 */
#define SPRITE_FLIP_X 0x20
#define SPRITE_FLIP_Y 0x40
#define SPRITE_BEHIND 0x80 /* behind background colours 1-3 */
#define SPRITES 40

/* The sprite table's copy in work RAM, copied to OAM in every vertical blank while sprites
 * are on: 4 bytes a sprite (Y + 16, X + 8, tile, attributes). */
extern unsigned char shadow_oam[];

/* Buttons and time */
int joypad(void);        /* the buttons held now, as PAD_ bits */
int joypad_pressed(void); /* held now, not at the previous call: once a frame, the new presses */
int waitpad(int mask);   /* waits until a button of mask is held; returns those held */
void delay(int ms);      /* waits ms milliseconds (with interrupts off) */
void wait_vbl(void);     /* halts until the next vertical blank starts */
void exit(int value);    /* ends the program as if main returned value */

/* Interrupts. A handler is a function without arguments: void tick(void) { ... } */
void set_interrupt(int flags, void *handler); /* handler of the INT_ flags, enabled; 0 removes */
void set_interrupts(int mask);                /* exactly the handlers of mask enabled */
void interrupts_on(void);                     /* the CPU takes interrupts */
void interrupts_off(void);
unsigned frame_count(void);                   /* vertical blanks since start-up */

/* Sprites: n is 0-39, x and y are screen pixels of the top left corner */
void sprite_move(int n, int x, int y);
void sprite_tile(int n, int tile);
void sprite_attr(int n, int attr);
void sprite_hide(int n);
void sprites_clear(void);   /* every sprite hidden */
void sprites_on(void);
void sprites_off(void);
void sprite_size(int height); /* 16 for 8x16 sprites, 8 for 8x8 */

/* Metasprites: a larger sprite made of parts, drawn, moved and flipped as one. The table is
 * bytes: the whole's width and height in pixels, then for each part its Y and X offset from
 * the whole's top left corner, its tile and its SPRITE_ bits, then METASPRITE_END:
 *   const unsigned char ship[] = {16, 8,  0, 0, 0x80, 0,  0, 8, 0x81, 0,  METASPRITE_END};
 * metasprite() puts the parts into sprites first, first + 1, ... at pixel x, y (called again
 * to move it); flip SPRITE_FLIP_X and SPRITE_FLIP_Y mirror the whole (each part moves to the
 * other side and its own flip bit changes). It returns the number of sprites it took. */
#define METASPRITE_END 128
int metasprite(int first, const unsigned char *table, int x, int y, int flip);
void metasprite_hide(int first, const unsigned char *table);

/* Tiles, maps and the display: safe at any time, at once while the display is off */
void set_tiles(int first, int count, const void *data); /* 16 bytes a tile, first 0-383 */
void set_bkg_map(int x, int y, int w, int h, const void *tiles); /* a w by h rectangle */
void set_win_map(int x, int y, int w, int h, const void *tiles);
void set_bkg_text(int x, int y, const char *text); /* character codes from column x of row y */
/* The w by h rectangle (1-32 each) at column x, row y of a map map_w cells wide, into the
 * background map at column x % 32, row y % 32, wrapping at its edges: a scrolling game's new
 * column (w = 1) or row (h = 1) of a map larger than 32 by 32. */
void set_bkg_submap(int x, int y, int w, int h, const void *map, int map_w);
void set_win_text(int x, int y, const char *text);
/* The text's tiles: the characters 0x20-0x7E that putchar, puts, printf, set_bkg_text and
 * set_win_text write show as tiles first to first + 94 (first + 94 at most 383; the map holds
 * a tile number's low byte, so 0-161 with LCDC_TILES_8000, 128-289 without it); the other
 * codes are written as they are. At start the characters are their codes: the console's font
 * lies at tiles 0x20-0x7E. text_font_at puts the console's font there too, text_tiles_at
 * only moves the characters, onto tiles of the program's own. Each returns first, or -1 for
 * a first out of range (nothing changed). Text already on the screen keeps its tiles: call
 * them before printing, or cls() after. */
int text_font_at(int first);
int text_tiles_at(int first);
/* Packed data (png2tiles -z; README, "Packed data"): unpack writes the bytes to any RAM or
 * video RAM, at once while the display is off, in its windows while it is on, and returns
 * their number; set_tiles_packed unpacks tiles to tile memory from tile first (0-383). */
unsigned unpack(void *to, const void *packed);
unsigned set_tiles_packed(int first, const void *packed);
#define PACKED_SIZE(packed) (UBYTE((packed)[0]) | UBYTE((packed)[1]) << 8) /* the bytes unpack writes */

/* The link cable: a byte sent and one received at once, as master (our clock, LINK_MASTER) or
 * as slave (the other GameBoy's, LINK_SLAVE). link_start begins a transfer and returns;
 * link_received gives the byte that came (0-255) once it ended, -1 until then; the serial
 * interrupt (INT_SERIAL) comes at the end. link_send and link_receive wait for it. */
#define LINK_SLAVE 0
#define LINK_MASTER 1
void link_start(unsigned char byte, int clock);
int link_received(void);
int link_send(unsigned char byte);    /* as master: the byte received, FF with nothing there */
int link_receive(unsigned char byte); /* as slave: waits for the master's byte */
void set_scroll(int x, int y); /* the background's pixel at the screen's top left */
void scroll_by(int dx, int dy);
void move_win(int x, int y); /* the window's top left corner on the screen */
void set_palettes(int bg, int obj0, int obj1);
void display_on(void);
void display_off(void); /* waits for the vertical blank */
void bkg_on(void);
void bkg_off(void);
void win_on(void); /* the window shows the map at 9C00 */
void win_off(void);

/* ROM banks and cartridge RAM. ROM bank 0 (0000-3FFF) is always mapped; one of banks 1-511 is
 * mapped at 4000-7FFF. A pointer to const data of bank N is good only while bank N is mapped. */
#define BANK(name) __bank(name) /* the bank of a function or global: ROM bank, or RAM bank */
unsigned get_rom_bank(void);      /* the ROM bank mapped at 4000-7FFF */
void set_rom_bank(unsigned bank); /* maps ROM bank 1-511; only for code in bank 0 */
void ram_enable(void);            /* cartridge RAM (A000-BFFF) readable and writable */
void ram_disable(void);           /* locked again: keep it so when not in use */
void set_ram_bank(unsigned char bank); /* cartridge RAM bank 0-15 at A000-BFFF */
/* set_tiles, set_bkg_map and set_win_map from data in ROM bank `bank`; the caller's bank is
 * mapped again afterwards */
void set_tiles_from(unsigned bank, int first, int count, const void *data);
void set_bkg_map_from(unsigned bank, int x, int y, int w, int h, const void *tiles);
void set_win_map_from(unsigned bank, int x, int y, int w, int h, const void *tiles);
void *memcpy_from(unsigned bank, void *dest, const void *src, unsigned n); /* memcpy from bank `bank` */

/* Sound. Channels 1 and 2 play tones, 3 a wave, 4 noise; a length is 1-64 in 1/256 s (channel
 * 3: 1-256), 0 until stopped */
void sound_on(void);
void sound_off(void);
void sound_volume(int v); /* master volume 0-7 */
void sound_tone(int channel, int hz, int length, int envelope);
void sound_sweep(int sweep); /* channel 1's sweep for the tones that follow; 0 for none */
                             /* (a falling sweep ended while channel 1 plays stops it) */
void sound_noise(int noise, int length, int envelope);
void sound_stop(int channel); /* 1-4 */
int sound_period(int hz);     /* the period registers' value for hz: 2048 - 131072 / hz */
/* channel 3: 16 bytes, 32 samples of 4 bits (high half first) played once a period; loading
 * stops the channel */
void sound_wave(const void *pattern);
void sound_wave_tone(int hz, int length, int volume); /* volume 3 full, 2 half, 1 1/4, 0 silent */

/* Music: a song made by song2gb (README, "Music") played by the run-time in every vertical
 * blank (by the interrupt, or by wait_vbl while interrupts are off); the song's data must lie
 * in bank 0, as song2gb puts it. An effect is a song of its own: each channel it uses is the
 * effect's until its track there ends, then the song's again from its next note. */
void music_play(const void *song); /* from its start; the sound circuits on if they are off */
void music_stop(void);             /* its channels silent; the effects play on */
int music_playing(void);           /* 1 while a track of the song plays */
void sfx_play(const void *effect);
void sfx_stop(void);               /* every effect ends */

/* volume 0-15 to start with; up: louder, else quieter, one step every pace/64 s (0: steady) */
#define ENVELOPE(volume, up, pace) ((volume) << 4 | ((up) ? 8 : 0) | (pace))
/* the period changed by period >> step every pace/128 s; down: the pitch falls, else it rises */
#define SWEEP(pace, down, step) ((pace) << 4 | ((down) ? 8 : 0) | (step))
/* noise clocked at 524288 / divisor (0 for 0.5, 1-7) >> shift Hz; short: a 7-bit, buzzing sequence */
#define NOISE(shift, short, divisor) ((shift) << 4 | ((short) ? 8 : 0) | (divisor))

/* The colour GameBoy. A program built with tavrin --cgb=enhanced runs in colour on it and in
 * greys on the monochrome GameBoy (--cgb=only: on the colour one only). In colour mode every
 * palette starts as the four greys; outside it the functions below change nothing (the DMA
 * copies are done by the CPU), so one program runs on both. */
#define MODEL_MONO 0x01   /* gb_model(): the monochrome GameBoy (and the Super GameBoy) */
#define MODEL_POCKET 0xFF /* the pocket GameBoy */
#define MODEL_COLOUR 0x11 /* the colour GameBoy (and the Advance) */
int gb_model(void);       /* the model that runs the program, as its boot ROM tells */
int colour_mode(void);    /* 1 on a colour GameBoy with a cartridge marked for it, else 0 */

/* A colour of 15 bits from red, green and blue of 0-31 each */
#define RGB(r, g, b) ((r) | (g) << 5 | (b) << 10)
/* count palettes from palette first (0-7), four colours each; sprites' colour 0 is unseen */
void set_bkg_palette(int first, int count, const unsigned *colours);
void set_sprite_palette(int first, int count, const unsigned *colours);

/* Video RAM bank 1: 384 more tiles at 8000-97FF, and at 9800-9FFF the attributes of the map
 * entries of bank 0 at the same place */
void set_vram_bank(int bank); /* 0 or 1, for set_tiles and memory[]; the run-time keeps 0 */
int get_vram_bank(void);
void set_bkg_attrs(int x, int y, int w, int h, const void *attrs); /* as set_bkg_map */
void set_win_attrs(int x, int y, int w, int h, const void *attrs);
#define ATTR_PALETTE(n) (n) /* background palette 0-7 */
#define ATTR_BANK1 0x08     /* the tile from bank 1 */
#define ATTR_FLIP_X 0x20
#define ATTR_FLIP_Y 0x40
#define ATTR_PRIORITY 0x80 /* over the sprites */
/* Sprite attributes in colour mode: sprite_attr(n, SPRITE_COLOUR(2) | SPRITE_BANK1) */
#define SPRITE_COLOUR(n) (n) /* sprite palette 0-7 */
#define SPRITE_BANK1 0x08

/* The CPU at 8 MHz or back at 4; the timer goes at the CPU's speed, delay() keeps its */
void double_speed_on(void);
void double_speed_off(void);
int double_speed(void); /* 1 at double speed */

/* Video RAM copies by DMA: to and from multiples of 16, bytes rounded up to a multiple of 16,
 * from ROM or work RAM into the bank selected. vram_dma copies at once with the display off,
 * else in the vertical blanks (about 2 KB in each); vram_hdma starts a copy of at most 2048
 * bytes, 16 in each horizontal blank while the program goes on. */
void vram_dma(void *to, const void *from, unsigned bytes);
void vram_hdma(void *to, const void *from, unsigned bytes);
int vram_hdma_busy(void); /* 1 while a copy of vram_hdma goes on */

/* Shades 0 (white) to 3 (black) for colours 0-3: set_palettes(PALETTE(0, 1, 2, 3), ...) */
#define PALETTE(c0, c1, c2, c3) ((c0) | (c1) << 2 | (c2) << 4 | (c3) << 6)

#endif
