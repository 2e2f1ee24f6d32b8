; Video memory: fast fills and copies, copies that wait for the display to allow them, and
; the C functions of tiles, maps, scrolling, the window, palettes and the display's layers.

	.module	video
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.fill_fast, .copy_fast, .vram_copy, .ints_restore, .ints_on
	.globl	_set_tiles, _set_bkg_map, _set_win_map, _set_scroll, _scroll_by, _move_win
	.globl	_set_palettes, _display_off, _display_on, _bkg_on, _bkg_off, _win_on, _win_off

LCDC	=	0x40		; high-page offsets of the display registers
STAT	=	0x41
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

; Fills BC bytes from HL with A, eight a round. Only for memory that may be written at any
; time: work RAM, high RAM, and video RAM while the display is off. Keeps A; changes BC, DE, HL.
.fill_fast:
	ld	d,a
	ld	a,c
	and	#7
	ld	e,a			; the bytes before the first whole round
	ld	a,d
	srl	b			; BC = rounds of eight
	rr	c
	srl	b
	rr	c
	srl	b
	rr	c
	inc	e
	jr	.ff_odd_next
.ff_odd:
	ld	(hl+),a
.ff_odd_next:
	dec	e
	jr	nz,.ff_odd
	inc	b			; C rounds, then 256 for each further step of B
	inc	c
	jr	.ff_next
.ff_eight:
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
.ff_next:
	dec	c
	jr	nz,.ff_eight
	dec	b
	jr	nz,.ff_eight
	ret

; Copies BC bytes from DE to HL, eight a round, under the same condition as .fill_fast.
; Leaves HL and DE after the last byte; changes A and BC.
.copy_fast:
	ld	a,c
	and	#7
	jr	z,.cf_rounds
	push	bc
	ld	b,a
.cf_odd:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	dec	b
	jr	nz,.cf_odd
	pop	bc
.cf_rounds:
	srl	b
	rr	c
	srl	b
	rr	c
	srl	b
	rr	c
	inc	b
	inc	c
	jr	.cf_next
.cf_eight:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
.cf_next:
	dec	c
	jr	nz,.cf_eight
	dec	b
	jr	nz,.cf_eight
	ret

; Copies BC bytes from DE to video RAM at HL: at once while the display is off, otherwise two
; bytes after each check of STAT that finds a blank period (the OAM search that may follow
; still lets the CPU at video RAM for 20 cycles: time for two), with no interrupt between the
; check and the writes: while the program has interrupts on, each pair is framed by DI and
; .ints_restore. Leaves HL and DE after the last byte; changes A and BC.
.vram_copy:
	ldh	a,(LCDC)
	and	#LCD_ON
	jp	z,.copy_fast
	srl	b			; BC = pairs; carry: one byte more
	rr	c
	jr	nc,.vc_pairs
.vc_odd:
	di
	ldh	a,(STAT)
	and	#2
	jr	z,.vc_odd_put
	call	.ints_restore
	jr	.vc_odd
.vc_odd_put:
	ld	a,(de)
	ld	(hl+),a
	inc	de
	call	.ints_restore
.vc_pairs:
	ld	a,b
	or	c
	ret	z
	ld	a,(.ints_on)
	or	a
	jr	nz,.vc_pair
.vc_free:				; no interrupt can come between the check and the writes
	ldh	a,(STAT)
	and	#2
	jr	nz,.vc_free
	ld	a,(de)
	ld	(hl+),a
	inc	de
	ld	a,(de)
	ld	(hl+),a
	inc	de
	dec	bc
	ld	a,b
	or	c
	jr	nz,.vc_free
	ret
.vc_pair:
	di
	ldh	a,(STAT)
	and	#2
	jr	z,.vc_put
	call	.ints_restore
	jr	.vc_pair
.vc_put:
	ld	a,(de)
	ld	(hl+),a
	inc	de
	ld	a,(de)
	ld	(hl+),a
	inc	de
	call	.ints_restore
	dec	bc
	ld	a,b
	or	c
	jr	nz,.vc_pair
	ret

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
_set_bkg_map:
	ld	bc,#BG_MAP
	jr	.map_rect
_set_win_map:
	ld	bc,#WIN_MAP
.map_rect:
	lda	hl,10(sp)
	ld	a,(hl+)
	ld	e,a			; E = x
	ld	a,(hl)
	or	a
	ret	nz
	ld	a,e
	cp	#32
	ret	nc
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	d,a			; D = y
	ld	a,(hl)
	or	a
	ret	nz
	ld	a,d
	cp	#32
	ret	nc
	ld	l,d			; the corner: map + 32 * y + x
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,l
	or	e
	ld	l,a
	add	hl,bc
	push	hl			; entry's arguments 2 further: tiles 4, h 6, w 8
	ld	a,#32
	sub	e
	ld	e,a			; E = the columns to the right edge
	ld	a,#32
	sub	d
	ld	d,a			; D = the rows to the bottom edge
	lda	hl,8(sp)
	call	.clip_count
	ld	e,a
	lda	hl,6(sp)
	push	de
	ld	e,d
	call	.clip_count
	pop	de
	ld	d,a
	or	a
	jr	z,.mr_none
	ld	a,e
	or	a
	jr	z,.mr_none
	push	de			; 0: columns, 1: rows; corner 2, tiles 6, w 10
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)			; DE = tiles
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = the corner
.mr_row:
	push	hl
	lda	hl,2(sp)
	ld	c,(hl)
	ld	b,#0
	pop	hl
	push	hl
	push	de
	call	.vram_copy
	pop	de
	pop	hl
	push	hl			; the next row of tiles: w further
	lda	hl,12(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	add	hl,de
	ld	d,h
	ld	e,l
	pop	hl
	ld	bc,#32
	add	hl,bc
	push	hl
	lda	hl,3(sp)
	dec	(hl)
	pop	hl
	jr	nz,.mr_row
	lda	sp,4(sp)
	ret
.mr_none:
	pop	hl
	ret

; A = the word at HL taken unsigned, or E when that is smaller. Keeps DE.
.clip_count:
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl)
	or	a
	ld	a,e
	ret	nz
	ld	a,c
	cp	e
	ret	c
	ld	a,e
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
