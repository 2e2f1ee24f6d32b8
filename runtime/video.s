; Video memory: the C functions of tiles, maps, scrolling, the window, palettes and the
; display's layers.

	.module	video
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.swap_hl_de, .vram_copy, .vram_rect, .vram_rect_step, .ints_restore, .ints_on
	.globl	_set_tiles, _set_bkg_map, _set_win_map, _set_scroll, _scroll_by, _move_win
	.globl	_set_palettes, _display_off, _display_on, _bkg_on, _bkg_off, _win_on, _win_off

LCDC	=	0x40		; high-page offsets of the display registers
SCY	=	0x42
SCX	=	0x43
LY	=	0x44
BGP	=	0x47
OBP0	=	0x48
OBP1	=	0x49
WY	=	0x4A
WX	=	0x4B
LCD_ON	=	0x80		; LCDC bits
WIN_MAP_9C00	=	0x40
WIN_ON	=	0x20
BG_ON	=	0x01
TILES	=	0x8000
TILE_COUNT	=	384		; 8000-97FF
BG_MAP	=	0x9800
WIN_MAP	=	0x9C00

	.area	_CODE
; set_tiles(first, count, data): count tiles of 16 bytes from data into tile memory from tile
; number first (0-383: tile n at 8000 + 16 * n; sprites and the background with the 8000
; addressing reach 0-255). Tiles past 383 are left out.
_set_tiles:
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)			; DE = data
	inc	hl
	ld	c,(hl)
	inc	hl
	ld	b,(hl)			; BC = count
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = first
	push	de
	ld	a,#TILE_COUNT & 0xFF	; DE = the tiles from first to the end
	sub	l
	ld	e,a
	ld	a,#TILE_COUNT >> 8
	sbc	a,h
	ld	d,a
	jr	c,.st_none		; first is past the end (or negative)
	ld	a,e
	sub	c
	ld	a,d
	sbc	a,b
	jr	nc,.st_fits
	ld	b,d
	ld	c,e
.st_fits:
	add	hl,hl			; HL = 8000 + 16 * first, BC = 16 * count
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,h
	or	#TILES >> 8
	ld	h,a
	sla	c
	rl	b
	sla	c
	rl	b
	sla	c
	rl	b
	sla	c
	rl	b
	pop	de
	jp	.vram_copy
.st_none:
	pop	de
	ret

; set_bkg_map(x, y, w, h, tiles), set_win_map(x, y, w, h, tiles): the w by h rectangle of tile
; numbers at tiles (row by row) into the background map (9800) or the window's (9C00), its
; top left corner at column x, row y of the 32 by 32 map. The part past the map's right or
; bottom edge is left out; an x or y outside 0-31 writes nothing.
_set_win_map:
	ld	b,#WIN_MAP >> 8
	jr	.map_rect
_set_bkg_map:
	ld	b,#BG_MAP >> 8
.map_rect:				; B = the map's page; tiles 2, h 4, w 6, y 8, x 10
	lda	hl,4(sp)		; first the usual case, read in one pass: all four words
	ld	a,(hl+)			; below 256, the rectangle inside the map, short of the
	ld	c,a			; right edge (C = h, E = w, D = y, L = x)
	ld	a,(hl+)
	ld	e,(hl)
	inc	hl
	or	(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	or	(hl)
	inc	hl
	inc	hl
	or	(hl)
	dec	hl
	ld	l,(hl)
	jr	nz,.mr_any
	bit	5,e			; 1 <= w < 32 and x + w <= 32
	jr	nz,.mr_any
	ld	a,e
	dec	a
	add	a,l
	jr	c,.mr_any
	cp	#32
	jr	nc,.mr_any
	ld	a,c			; 1 <= h and y + h <= 32
	dec	a
	add	a,d
	jr	c,.mr_any
	cp	#32
	jr	nc,.mr_any
	ld	a,d			; DE = the corner: the map + 32 * y + x
	rrca
	rrca
	rrca
	ld	h,a
	and	#0xE0
	or	l
	ld	l,a
	ld	a,h
	and	#0x03
	or	b
	ld	d,a
	ld	b,c			; B = h, C = w
	ld	c,e
	ld	e,l
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = tiles
	jp	.vram_rect
.mr_any:				; the rest: each word in turn, cut at the edges
	lda	hl,11(sp)
	ld	a,(hl-)
	or	a
	ret	nz
	ld	a,(hl-)
	cp	#32
	ret	nc
	ld	e,a			; E = x
	ld	a,(hl-)
	or	a
	ret	nz
	ld	a,(hl-)
	cp	#32
	ret	nc
	ld	d,a			; D = y
	rrca				; the corner: the map + 32 * y + x
	rrca
	rrca
	ld	l,a
	and	#0x03
	or	b
	ld	h,a
	ld	a,l
	and	#0xE0
	or	e
	ld	l,a
	push	hl			; tiles 4, h 6, w 8
	ld	a,#32			; C = the columns: w, or those to the right edge
	sub	e
	ld	c,a
	ld	e,#1			; E = 1: cut at the right
	lda	hl,9(sp)
	ld	a,(hl-)
	or	a
	ld	a,(hl-)
	jr	nz,.mr_rows
	cp	c
	jr	z,.mr_whole
	jr	nc,.mr_rows
	ld	c,a
.mr_whole:
	dec	e
.mr_rows:				; B = the rows: h, or those to the bottom edge
	ld	a,#32
	sub	d
	ld	b,a
	ld	a,(hl-)
	or	a
	ld	a,(hl)
	jr	nz,.mr_counted
	cp	b
	jr	nc,.mr_counted
	ld	b,a
.mr_counted:
	ld	a,b
	or	a
	jr	z,.mr_none
	ld	a,c
	or	a
	jr	z,.mr_none
	dec	e
	jr	z,.mr_cut
	pop	de			; DE = the corner; tiles 2
	ld	a,#32
	sub	c
	jr	z,.mr_whole_width
	lda	hl,2(sp)		; the rows follow each other in tiles
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = tiles
	jp	.vram_rect
.mr_whole_width:			; the map's whole width: one run of 32 * rows bytes
	ld	c,a
	srl	b
	rr	c
	srl	b
	rr	c
	srl	b
	rr	c
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	call	.swap_hl_de
	jp	.vram_copy
.mr_cut:				; cut at the right: the rows w apart in tiles, so d is w less
	lda	hl,8(sp)		; the columns; corner 0, tiles 4, w 8
	ld	a,(hl+)
	sub	c
	ld	e,a
	ld	a,(hl)
	sbc	a,#0
	ld	d,a
	push	de			; corner 2, tiles 6
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	call	.vram_rect_step
	lda	sp,4(sp)
	ret
.mr_none:
	pop	hl
	ret

; set_scroll(x, y): the background's pixel x, y at the screen's top left corner.
_set_scroll:
	lda	hl,2(sp)
	ld	a,(hl+)
	ldh	(SCY),a
	inc	hl
	ld	a,(hl)
	ldh	(SCX),a
	ret

; scroll_by(dx, dy): the background moved on by dx, dy pixels (the map wraps around).
_scroll_by:
	lda	hl,2(sp)
	ldh	a,(SCY)
	add	a,(hl)
	ldh	(SCY),a
	inc	hl
	inc	hl
	ldh	a,(SCX)
	add	a,(hl)
	ldh	(SCX),a
	ret

; move_win(x, y): the window's top left corner at pixel x, y of the screen (WX holds x + 7).
_move_win:
	lda	hl,2(sp)
	ld	a,(hl+)
	ldh	(WY),a
	inc	hl
	ld	a,(hl)
	add	a,#7
	ldh	(WX),a
	ret

; set_palettes(bg, obj0, obj1): the shades of colours 0-3, two bits each from bit 0 up, for
; the background and window, and for the sprites of either palette.
_set_palettes:
	lda	hl,2(sp)
	ld	a,(hl+)
	ldh	(OBP1),a
	inc	hl
	ld	a,(hl+)
	ldh	(OBP0),a
	inc	hl
	ld	a,(hl)
	ldh	(BGP),a
	ret

; display_off(): the display off, in the next vertical blank as the hardware needs; video RAM
; may then be written at any time, and the fast copies are used. display_on() turns it on.
_display_off:
	ldh	a,(LCDC)
	and	#LCD_ON
	ret	z
.doff_wait:
	ldh	a,(LY)
	sub	#144
	cp	#153-144		; lines 144-152: not so late that the blank ends meanwhile
	jr	nc,.doff_wait
	di
	ldh	a,(LY)
	sub	#144
	cp	#153-144
	jr	c,.doff_now
	call	.ints_restore
	jr	.doff_wait
.doff_now:
	ldh	a,(LCDC)
	and	#0xFF-LCD_ON
	ldh	(LCDC),a
	jp	.ints_restore
_display_on:
	ld	b,#LCD_ON
	jr	.lcdc_set

; bkg_on(), bkg_off(): the background shown or blank; win_on(), win_off(): the window,
; which shows the map at 9C00, shown or not.
_bkg_on:
	ld	b,#BG_ON
	jr	.lcdc_set
_bkg_off:
	ld	b,#BG_ON
	jr	.lcdc_clear
_win_on:
	ld	b,#WIN_ON | WIN_MAP_9C00
.lcdc_set:
	ldh	a,(LCDC)
	or	b
	ldh	(LCDC),a
	ret
_win_off:
	ld	b,#WIN_ON
.lcdc_clear:
	ld	a,b
	cpl
	ld	b,a
	ldh	a,(LCDC)
	and	b
	ldh	(LCDC),a
	ret
