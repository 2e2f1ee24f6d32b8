; Sprites: the program changes shadow_oam[], the copy of the sprite table in work RAM; the
; run-time's VBlank work copies it to OAM by DMA while sprites are on. Positions are the
; screen's pixels: the table holds Y + 16 and X + 8, so 0, 0 is the top left corner.

	.module	sprite
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_shadow_oam, .fill_fast
	.globl	_sprite_move, _sprite_tile, _sprite_attr, _sprite_hide, _sprites_clear
	.globl	_sprites_on, _sprites_off, _sprite_size, _metasprite, _metasprite_hide

LCDC	=	0x40
SPRITES_ON	=	0x02
SPRITES_8X16	=	0x04
SPRITES	=	40
SPRITE_FLIPS	=	0x60		; SPRITE_FLIP_X | SPRITE_FLIP_Y
METASPRITE_END	=	0x80

; HL = the table entry of the sprite whose number is the word at HL; carry when that is not a
; sprite (40 or more, or negative). Keeps DE.
.sprite_entry:
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl)
	or	a
	scf
	ret	nz
	ld	a,c
	cp	#SPRITES
	ccf
	ret	c
	add	a,a
	add	a,a
	ld	c,a
	ld	b,#0
	ld	hl,#_shadow_oam
	add	hl,bc			; no carry: the table lies within one page
	ret

; sprite_move(n, x, y): the top left corner of sprite n at pixel x, y of the screen. A
; position that the table's bytes cannot hold (y below -16 or above 239, x below -8 or above
; 247) is kept as 0, which is off the screen, so the sprite never shows somewhere else.
_sprite_move:
	lda	hl,2(sp)
	ld	a,(hl+)			; y
	ld	b,(hl)
	inc	hl
	add	a,#16
	ld	d,a
	ld	a,b
	adc	a,#0
	jr	z,.sm_x
	ld	d,#0
.sm_x:
	ld	a,(hl+)			; x
	ld	b,(hl)
	inc	hl
	add	a,#8
	ld	e,a
	ld	a,b
	adc	a,#0
	jr	z,.sm_entry
	ld	e,#0
.sm_entry:
	call	.sprite_entry
	ret	c
	ld	(hl),d
	inc	hl
	ld	(hl),e
	ret

; sprite_tile(n, tile): sprite n shows tile number tile of 8000-8FFF (with 8x16 sprites,
; the pair that starts at tile & 0xFE).
_sprite_tile:
	ld	e,#2
	jr	.sprite_byte

; sprite_attr(n, attr): sprite n's attributes: SPRITE_ bits of gb.h.
_sprite_attr:
	ld	e,#3
.sprite_byte:
	lda	hl,2(sp)
	ld	d,(hl)
	inc	hl
	inc	hl
	call	.sprite_entry
	ret	c
	ld	a,l
	add	a,e
	ld	l,a
	ld	(hl),d
	ret

; sprite_hide(n): sprite n off the screen (its Y is 0); its tile and attributes stay.
_sprite_hide:
	lda	hl,2(sp)
	call	.sprite_entry
	ret	c
	ld	(hl),#0
	ret

; sprites_clear(): every sprite hidden, its tile, position and attributes 0.
_sprites_clear:
	ld	hl,#_shadow_oam
	ld	bc,#SPRITES*4
	xor	a
	jp	.fill_fast

; sprites_on(), sprites_off(): sprites shown or not; while on, the table goes to OAM in
; every vertical blank.
_sprites_on:
	ldh	a,(LCDC)
	or	#SPRITES_ON
	ldh	(LCDC),a
	ret
_sprites_off:
	ldh	a,(LCDC)
	and	#0xFF-SPRITES_ON
	ldh	(LCDC),a
	ret

; sprite_size(height): 8x16 sprites for a height of 16, 8x8 for any other.
_sprite_size:
	lda	hl,2(sp)
	ld	a,(hl+)
	cp	#16
	jr	nz,.ss_small
	ld	a,(hl)
	or	a
	jr	nz,.ss_small
	ldh	a,(LCDC)
	or	#SPRITES_8X16
	ldh	(LCDC),a
	ret
.ss_small:
	ldh	a,(LCDC)
	and	#0xFF-SPRITES_8X16
	ldh	(LCDC),a
	ret

; metasprite(first, table, x, y, flip): the parts of a larger sprite, described by table, put
; into sprites first, first + 1, ... with the whole's top left corner at pixel x, y. The table
; holds the whole's width and height in pixels, then four bytes a part: its Y and X offset
; from the corner, its tile and its attributes, and ends with METASPRITE_END (128). flip's
; SPRITE_FLIP_X mirrors the whole across its width (a part at X offset dx goes to width - 8 -
; dx and its own FLIP_X bit is toggled), SPRITE_FLIP_Y across its height (a part's height 8,
; or 16 with 8x16 sprites). The parts past sprite 39 are left out; a part off the screen is
; kept there, as sprite_move does. Returns the number of sprites it took.
_metasprite:
	lda	hl,4(sp)		; Y = y + 16 and X = x + 8, words, on the stack
	ld	a,(hl+)
	add	a,#16
	ld	e,a
	ld	a,(hl)
	adc	a,#0
	ld	d,a
	push	de
	lda	hl,8(sp)
	ld	a,(hl+)
	add	a,#8
	ld	e,a
	ld	a,(hl)
	adc	a,#0
	ld	d,a
	push	de			; 0: X, 2: Y; flip 6, table 12, first 14
	lda	hl,12(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = table
	ld	a,(hl+)
	sub	#8
	ld	e,a			; E = width - 8
	ldh	a,(LCDC)
	and	#SPRITES_8X16
	ld	a,(hl+)
	jr	z,.ms_small
	sub	#8
.ms_small:
	sub	#8
	ld	d,a			; D = height - the parts' height
	push	hl			; 0: the first part; X 2, Y 4, flip 8, first 16
	lda	hl,8(sp)
	ld	a,(hl)
	and	#SPRITE_FLIPS
	ld	c,a
	push	bc			; 0: C = flip; part 2, X 4, Y 6, first 18
	push	de			; 0: E = width - 8, 1: D = height less; flip 2, part 4
	lda	hl,20(sp)		; X 6, Y 8, first 20
	call	.sprite_entry
	ld	b,#0			; B = the sprites taken
	jr	c,.ms_end
	ld	d,h
	ld	e,l			; DE = the first part's sprite
	ld	a,#4*SPRITES		; the table starts a page
	sub	e
	rrca
	rrca
	ld	b,a			; B = the sprites from there to the last
	push	bc			; 1: B = the room; size 2, flip 4, part 6, X 8, Y 10
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
.ms_part:				; HL = the part, DE = its sprite
	ld	a,(hl)
	cp	#METASPRITE_END
	jr	z,.ms_taken
	push	hl
	lda	hl,3(sp)		; the room 3, size 4-5, flip 6, X 10, Y 12
	ld	a,(hl)
	or	a
	jr	z,.ms_full
	dec	(hl)
	pop	hl
	ld	a,(hl+)			; Y offset, mirrored when flipped
	ld	c,a
	push	hl
	lda	hl,6(sp)
	bit	6,(hl)			; SPRITE_FLIP_Y
	jr	z,.ms_y
	lda	hl,5(sp)
	ld	a,(hl)
	sub	c
	ld	c,a
.ms_y:
	lda	hl,12(sp)		; Y
	call	.ms_place
	ld	(de),a
	inc	de
	pop	hl
	ld	a,(hl+)			; X offset
	ld	c,a
	push	hl
	lda	hl,6(sp)
	bit	5,(hl)			; SPRITE_FLIP_X
	jr	z,.ms_x
	lda	hl,4(sp)
	ld	a,(hl)
	sub	c
	ld	c,a
.ms_x:
	lda	hl,10(sp)		; X
	call	.ms_place
	ld	(de),a
	inc	de
	pop	hl
	ld	a,(hl+)			; the tile
	ld	(de),a
	inc	de
	ld	c,(hl)			; the attributes, with the flips of the whole
	inc	hl
	push	hl
	lda	hl,6(sp)
	ld	a,(hl)
	xor	c
	ld	(de),a
	inc	de
	pop	hl
	jr	.ms_part
.ms_full:
	pop	hl
.ms_taken:				; the sprites taken: DE's entry less the first's
	pop	bc
	lda	hl,20(sp)
	call	.sprite_entry
	ld	a,e
	sub	l
	rrca
	rrca
	ld	b,a
.ms_end:
	ld	l,b
	ld	h,#0
	lda	sp,10(sp)
	ret

; A = the byte of the table for the word at HL plus C (an offset 0-255), or 0 when the sum is
; outside 0-255 (off the screen). Keeps DE.
.ms_place:
	ld	a,(hl+)
	add	a,c
	ld	b,a
	ld	a,(hl)
	adc	a,#0
	ld	a,b
	ret	z
	xor	a
	ret

; metasprite_hide(first, table): the sprites that metasprite(first, table, ...) took, hidden.
_metasprite_hide:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	inc	hl
	inc	hl			; HL = the first part
	push	hl
	lda	hl,6(sp)
	call	.sprite_entry
	pop	de
	ret	c
.mh_part:
	ld	a,(de)
	cp	#METASPRITE_END
	ret	z
	ld	(hl),#0			; Y 0: off the screen
	ld	a,l
	add	a,#4
	ld	l,a
	cp	#4*SPRITES
	ret	z
	ld	a,e
	add	a,#4
	ld	e,a
	jr	nc,.mh_part
	inc	d
	jr	.mh_part
