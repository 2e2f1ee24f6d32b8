; The console's font put where the program chooses, and the text's characters shown from
; there (texttile.s).

	.module	textfont
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_text_font_at, .text_tiles_to, .font, .vram_copy

LCDC	=	0x40
LCD_ON	=	0x80
TILES	=	0x8000
GLYPHS	=	0x7F-0x20	; the font's characters 20-7E, 8 rows of one bit plane each
BLOCK	=	8		; tiles built on the stack at a time, 16 bytes each

; text_font_at(first): the font into tiles first to first + 94, each row in both bit planes
; (colour 3 on 0), at once with the display off and in the display's windows while it is on;
; then text_tiles_at(first). Returns first, or -1 for a first out of range (nothing written).
_text_font_at:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	call	.text_tiles_to
	ret	z
	push	hl			; returned
	add	hl,hl			; HL = the first tile's address
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,h
	or	#TILES >> 8
	ld	h,a
	ld	de,#.font
	ld	c,#GLYPHS
	ldh	a,(LCDC)
	and	#LCD_ON
	jr	z,.tf_at_once
	lda	sp,-BLOCK*16(sp)	; the tiles of a block
.tf_block:				; HL = the place, DE = the next glyph, C = the tiles left
	push	bc
	push	hl			; 0: the place, 2: the tiles left; the buffer 4
	ld	a,c			; B = this block's tiles
	cp	#BLOCK
	jr	c,.tf_count
	ld	a,#BLOCK
.tf_count:
	ld	b,a
	push	af			; 0: the block's tiles in A; the buffer 6
	lda	hl,6(sp)
.tf_tile:
	ld	c,#8
.tf_row:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	dec	c
	jr	nz,.tf_row
	dec	b
	jr	nz,.tf_tile
	pop	af
	push	af
	swap	a			; BC = the block's bytes, 16 a tile
	ld	c,a
	ld	b,#0
	push	de			; 0: the next glyph; block 2, place 4, tiles left 6, buffer 8
	lda	hl,8(sp)
	ld	d,h
	ld	e,l
	lda	hl,4(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	call	.vram_copy		; HL after the block
	pop	de
	pop	af
	pop	bc
	pop	bc
	ld	b,a
	ld	a,c
	sub	b
	ld	c,a
	jr	nz,.tf_block
	lda	sp,BLOCK*16(sp)
	pop	hl
	ret
.tf_at_once:				; the display off: straight into the tiles
	ld	b,#8
.tf_row_at_once:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	dec	b
	jr	nz,.tf_row_at_once
	dec	c
	jr	nz,.tf_at_once
	pop	hl
	ret
