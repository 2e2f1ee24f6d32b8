; The text functions of the maps: a string's characters written as a row of a map.

	.module	maptext
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_set_bkg_text, _set_win_text, _set_bkg_map, _set_win_map, .text_tile

; set_bkg_text(x, y, text), set_win_text(x, y, text): the characters of the string text into
; the background map (or the window's) from column x of row y, as set_bkg_map writes a row:
; cut at the map's right edge; the console's cursor and its copy of the screen unchanged. The
; codes 20-7E are written as the tiles text_tiles_at chose (texttile.s), the others as they are.
_set_bkg_text:
	ld	bc,#_set_bkg_map
	jr	.map_text
_set_win_text:
	ld	bc,#_set_win_map
.map_text:
	ld	a,(.text_tile)
	or	a
	jr	nz,.mt_tiles
	push	bc			; 0: the map's function; text 4, y 6, x 8
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)
	push	de			; its arguments: x
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)
	push	de			; y
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	d,h
	ld	e,l			; DE = text
.mt_length:
	ld	a,(hl+)
	or	a
	jr	nz,.mt_length
	dec	hl
	ld	a,l
	sub	e
	ld	c,a
	ld	a,h
	sbc	a,d
	ld	b,a
	push	bc			; w: the length
	ld	bc,#1
	push	bc			; h
	push	de			; tiles; the function at 10
	lda	hl,10(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	a,#5
	call	.mt_call
	lda	sp,12(sp)
	ret
.mt_call:
	jp	(hl)
.mt_tiles:				; the characters' tiles gathered first, at most a map row's
	lda	sp,-32(sp)
	push	bc			; 0: the map's function, 2: the tiles; text 36, y 38, x 40
	lda	hl,2(sp)
	ld	d,h
	ld	e,l
	lda	hl,36(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	bc,#32 << 8		; B = the room, C = the tiles
.mt_code:
	ld	a,(hl+)
	or	a
	jr	z,.mt_gathered
	cp	#0x20
	jr	c,.mt_put
	cp	#0x7F
	jr	nc,.mt_put
	push	hl
	ld	hl,#.text_tile
	add	a,(hl)
	pop	hl
.mt_put:
	ld	(de),a
	inc	de
	inc	c
	dec	b
	jr	nz,.mt_code
.mt_gathered:				; the map's function with x, y, C, 1 and the tiles
	ld	b,#0
	lda	hl,40(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	push	hl
	lda	hl,40(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	push	hl
	push	bc
	ld	hl,#1
	push	hl
	lda	hl,10(sp)
	push	hl			; the function at 10
	lda	hl,10(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	a,#5
	call	.mt_call
	lda	sp,12+32(sp)
	ret
