; Where the text's characters are: the number added to a character code 20-7E to give the tile
; that putchar, puts, printf, set_bkg_text and set_win_text write for it. 0 from the start:
; the codes are the tiles, as the console's font lies at tiles 20-7E.

	.module	texttile
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.text_tile, .text_tiles_to, _text_tiles_at

FIRST_CODE	=	0x20
CODES	=	0x7F-FIRST_CODE	; 20-7E
TILE_LIMIT	=	384	; 8000-97FF

	.area	_BSS
.text_tile:	.ds	1		; the tile of code 20, less 20 (the low byte of a tile number)

	.area	_CODE
; text_tiles_at(first): the characters 20-7E shown from tile first (first + 94 at most 383;
; outside that nothing changes). The map holds a tile's low byte, so the tiles 0-255 serve a
; background with LCDC_TILES_8000, and 128-383 one without it. Returns first, or -1 when
; nothing changed.
_text_tiles_at:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
; HL = first: the same; Z and HL = -1 when first is out of range. Changes A.
.text_tiles_to:
	push	hl
	ld	a,l			; first + 94 below 384 (and first not negative)
	sub	#(TILE_LIMIT-CODES+1) & 0xFF
	ld	a,h
	sbc	a,#(TILE_LIMIT-CODES+1) >> 8
	jr	nc,.tt_none
	ld	a,l
	sub	#FIRST_CODE
	ld	(.text_tile),a
	pop	hl
	ld	a,#1
	or	a
	ret
.tt_none:
	pop	hl
	ld	hl,#-1
	xor	a
	ret
