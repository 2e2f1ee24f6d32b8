; Sprites: the program changes shadow_oam[], the copy of the sprite table in work RAM; the
; run-time's VBlank work copies it to OAM by DMA while sprites are on. Positions are the
; screen's pixels: the table holds Y + 16 and X + 8, so 0, 0 is the top left corner.

	.module	sprite
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_shadow_oam, .fill_fast
	.globl	_sprite_move, _sprite_tile, _sprite_attr, _sprite_hide, _sprites_clear
	.globl	_sprites_on, _sprites_off, _sprite_size

LCDC	=	0x40
SPRITES_ON	=	0x02
SPRITES_8X16	=	0x04
SPRITES	=	40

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
