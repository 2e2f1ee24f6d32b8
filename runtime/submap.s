; Maps wider or taller than the background's 32 by 32: a rectangle of a larger map copied into
; the background map, which wraps around at both edges, as a scrolling game does each time the
; view moves on by a tile.

	.module	submap
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_set_bkg_submap, .vram_rect, .vram_rect_step, .mul

BG_MAP	=	0x9800
COLUMN_MAX	=	32		; cells of a column gathered on the stack

; set_bkg_submap(x, y, w, h, map, map_w): the w by h rectangle (each 1-32; more is taken as 32)
; whose top left corner is column x, row y of map, a map map_w cells wide stored row by row,
; into the background map at column x % 32, row y % 32, the part past its right or bottom
; edge wrapping round to its left or top: in at most four parts, split where the map wraps,
; each of rows map_w apart in map. A column (w = 1) of a map more than 128 wide is gathered
; first and written in at most two runs.
_set_bkg_submap:
	lda	hl,8(sp)
	call	.sm_clip
	ret	z
	ld	e,a
	lda	hl,6(sp)
	call	.sm_clip
	ret	z
	ld	d,a
	push	de			; 0: w, 1: h; map_w 4, map 6, y 12, x 14
	lda	hl,12(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	lda	hl,4(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	call	.mul			; HL = y * map_w
	ld	b,h
	ld	c,l
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	add	hl,bc
	ld	b,h
	ld	c,l
	lda	hl,14(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	add	hl,bc
	push	hl			; 0: the source; w 2, h 3, map_w 6, y 14, x 16
	lda	hl,16(sp)
	ld	a,(hl)
	and	#31
	ld	c,a
	lda	hl,14(sp)
	ld	a,(hl)
	and	#31
	ld	b,a
	push	bc			; 0: column, 1: row in the background; source 2, w 4, h 5, map_w 8
	lda	hl,4(sp)
	ld	a,(hl)
	dec	a
	jr	nz,.sm_rect
	lda	hl,9(sp)		; a column of a map more than 128 wide: gathered first, as the
	ld	a,(hl-)			; rows of a rectangle would be copied one at a time
	or	a
	jp	nz,.sm_column
	ld	a,(hl)
	cp	#129
	jp	nc,.sm_column
.sm_rect:				; column 0, row 1, source 2, w 4, h 5, map_w 8
	lda	hl,1(sp)		; B = the rows down to the bottom edge, or h
	ld	a,#32
	sub	(hl)
	lda	hl,5(sp)
	cp	(hl)
	jr	c,.sm_top_rows
	ld	a,(hl)
.sm_top_rows:
	ld	b,a
	push	bc
	call	.sm_band
	pop	bc
	lda	hl,5(sp)		; the rest from row 0, the source rows * map_w on
	ld	a,(hl)
	sub	b
	jr	z,.sm_rect_done
	ld	(hl),a
	lda	hl,1(sp)
	ld	(hl),#0
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	e,b
	ld	d,#0
	call	.mul
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl)
	add	a,c
	ld	(hl+),a
	ld	a,(hl)
	adc	a,b
	ld	(hl),a
	lda	hl,5(sp)
	ld	b,(hl)
	push	bc
	call	.sm_band
	pop	bc
.sm_rect_done:
	lda	sp,6(sp)
	ret

; B rows of the rectangle from its row (the frame of .sm_rect 4 further): the columns up to
; the right edge, then the rest from column 0.
.sm_band:
	lda	hl,4(sp)		; C = the columns up to the right edge, or w
	ld	a,#32
	sub	(hl)
	lda	hl,8(sp)
	cp	(hl)
	jr	c,.sm_left
	ld	a,(hl)
.sm_left:
	ld	c,a
	push	bc			; the frame 6 further
	lda	hl,7(sp)
	ld	a,(hl-)
	ld	b,a
	ld	c,(hl)
	call	.sm_corner
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	bc
	push	bc
	call	.sm_rows
	pop	bc
	lda	hl,8(sp)		; the rest of each row, from column 0
	ld	a,(hl)
	sub	c
	ret	z
	push	bc
	push	af			; the frame 8 further
	lda	hl,9(sp)
	ld	b,(hl)
	ld	c,#0
	call	.sm_corner
	lda	hl,10(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	af
	pop	bc
	push	af
	ld	a,l
	add	a,c
	ld	l,a
	jr	nc,.sm_right
	inc	h
.sm_right:
	pop	af
	ld	c,a
	push	bc
	call	.sm_rows
	pop	bc
	ret

; B rows of C cells from HL, map_w apart (the frame of .sm_rect 8 further), to the map at DE.
.sm_rows:
	push	hl
	lda	hl,18(sp)		; d: map_w - C
	ld	a,(hl+)
	sub	c
	ld	h,(hl)
	ld	l,a
	jr	nc,.sm_step
	dec	h
.sm_step:
	push	hl			; d under the call, the source back
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	call	.vram_rect_step
	lda	sp,4(sp)
	ret

.sm_column:				; the cells one under the other, gathered on the stack
	lda	hl,8(sp)
	ld	c,(hl)
	inc	hl
	ld	b,(hl)			; BC = map_w
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	d,(hl)
	ld	e,a			; DE = the source
	lda	hl,5(sp)
	ld	a,(hl)			; A = h
	lda	sp,-COLUMN_MAX(sp)	; the cells from 0; column 32, row 33, h 37
	lda	hl,0(sp)
	inc	b
	dec	b
	jr	nz,.sm_wide
	ld	b,a			; map_w below 256: B counts, C is the step
.sm_gather_byte:
	ld	a,(de)
	ld	(hl+),a
	ld	a,e
	add	a,c
	ld	e,a
	jr	nc,.sm_gathered
	inc	d
.sm_gathered:
	dec	b
	jr	nz,.sm_gather_byte
	jr	.sm_written
.sm_wide:
	push	af
.sm_gather:
	ld	a,(de)
	ld	(hl+),a
	push	hl
	ld	h,d
	ld	l,e
	add	hl,bc
	ld	d,h
	ld	e,l
	pop	hl
	pop	af
	dec	a
	push	af
	jr	nz,.sm_gather
	pop	af
.sm_written:
	lda	hl,COLUMN_MAX(sp)
	ld	c,(hl)
	inc	hl
	ld	b,(hl)			; C = the column, B = the row
	ld	a,#32			; E = the cells down to the bottom edge, or h
	sub	b
	ld	e,a
	lda	hl,COLUMN_MAX+5(sp)
	ld	a,(hl)
	cp	e
	jr	nc,.sm_down
	ld	e,a
.sm_down:
	push	de			; the cells 2 further
	lda	hl,2(sp)
	ld	a,e
	call	.sm_column_run
	pop	de
	lda	hl,COLUMN_MAX+5(sp)
	ld	a,(hl)
	sub	e
	jr	z,.sm_column_done
	ld	d,a			; the rest, from row 0
	lda	hl,0(sp)
	ld	a,l
	add	a,e
	ld	l,a
	jr	nc,.sm_top
	inc	h
.sm_top:
	push	hl
	lda	hl,COLUMN_MAX+2(sp)
	ld	c,(hl)
	pop	hl
	ld	b,#0
	ld	a,d
	call	.sm_column_run
.sm_column_done:
	lda	sp,COLUMN_MAX+6(sp)
	ret

; A cells of a column (1-32) from HL to the background map from column C, row B down.
.sm_column_run:
	push	af
	call	.sm_corner
	pop	af
	ld	b,a
	ld	c,#1
	jp	.vram_rect

; DE = the background map's cell at column C, row B (0-31 each). Changes A.
.sm_corner:
	ld	a,b
	rrca
	rrca
	rrca
	ld	d,a
	and	#0xE0
	or	c
	ld	e,a
	ld	a,d
	and	#0x03
	or	#BG_MAP >> 8
	ld	d,a
	ret

; A = the word at HL taken as 0-32 (negative: 0, above 32: 32); Z when 0. Changes C.
.sm_clip:
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl)
	bit	7,a
	jr	nz,.sc_zero
	or	a
	jr	nz,.sc_max
	ld	a,c
	cp	#33
	jr	c,.sc_test
.sc_max:
	ld	a,#32
.sc_test:
	or	a
	ret
.sc_zero:
	xor	a
	ret
