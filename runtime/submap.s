; Maps wider or taller than the background's 32 by 32: a rectangle of a larger map copied into
; the background map, which wraps around at both edges, as a scrolling game does each time the
; view moves on by a tile.

	.module	submap
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_set_bkg_submap, .vram_rect, .vram_rect_step, .mul, .ints_on, .ints_restore

BG_MAP	=	0x9800
COLUMN_MAX	=	32		; cells of a column gathered on the stack
LCDC	=	0x40		; high-page offsets of the display registers
LY	=	0x44
IF	=	0x0F

; A column or the rows of a rectangle copied straight on from LY 144 + i have the rest of the
; blank, 9 - i lines and the 64 cycles after line 153, less the SF_FIXED from the check of LY
; to the return: SF_Bi cycles, for cells of a column at SF_COLUMN each, or for rows of w cells
; at SF_CELL a cell and SF_ROW a row (the step to the next row and the part after the wrap).
LINE	=	456
AFTER_VBL	=	64
SF_FIXED	=	600
SF_COLUMN	=	84
SF_CELL	=	36
SF_ROW	=	260
SF_B0	=	9*LINE+AFTER_VBL-SF_FIXED
SF_B1	=	8*LINE+AFTER_VBL-SF_FIXED
SF_B2	=	7*LINE+AFTER_VBL-SF_FIXED
SF_B3	=	6*LINE+AFTER_VBL-SF_FIXED
SF_B4	=	5*LINE+AFTER_VBL-SF_FIXED
SF_B5	=	4*LINE+AFTER_VBL-SF_FIXED
SF_B6	=	3*LINE+AFTER_VBL-SF_FIXED
SF_B7	=	2*LINE+AFTER_VBL-SF_FIXED

	.area	_BSS
.sf_step:	.ds	2		; map_w - w: from a row's end to the next row's start
.sf_right:	.ds	1		; the cells of a row up to the background's right edge
.sf_left:	.ds	1		; and the rest, from its column 0
.sf_rows:	.ds	1		; the rows left
	.area	_CODE

; set_bkg_submap(x, y, w, h, map, map_w): the w by h rectangle (each 1-32; more is taken as 32)
; whose top left corner is column x, row y of map, a map map_w cells wide stored row by row,
; into the background map at column x % 32, row y % 32, the part past its right or bottom
; edge wrapping round to its left or top: in at most four parts, split where the map wraps,
; each of rows map_w apart in map. A column (w = 1) of a map more than 128 wide is gathered
; first and written in at most two runs. When the display is off, or the vertical blank has
; the time left for it, the whole rectangle goes straight on in one window instead: a column
; of a map up to 255 wide cell by cell, else row by row.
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
	ld	a,(hl+)
	dec	a
	jr	z,.sm_one_column
	add	a,a			; rows of the width: straight on when the blank holds them
	add	a,a
	add	a,a
	ld	b,(hl)
	ld	hl,#.sf_rect_rows-8
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	call	.sm_window
	jp	z,.sm_fast_rect
	jr	.sm_rect
.sm_one_column:
	lda	hl,9(sp)		; a column of a map up to 255 wide: straight on when the
	ld	a,(hl)			; blank holds it
	or	a
	jr	nz,.sm_wide_column
	lda	hl,5(sp)
	ld	b,(hl)
	ld	hl,#.sf_column_cells
	call	.sm_window
	jp	z,.sm_fast_column
.sm_wide_column:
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

; The cells of a column that a window from LY 144 + i holds, for i from 0 to 7.
.sf_column_cells:
	.db	SF_B0/SF_COLUMN, SF_B1/SF_COLUMN, SF_B2/SF_COLUMN, SF_B3/SF_COLUMN
	.db	SF_B4/SF_COLUMN, SF_B5/SF_COLUMN, SF_B6/SF_COLUMN, SF_B7/SF_COLUMN

; For each width w from 2 to 32, the rows of w that a window from LY 144 + i holds, for i
; from 0 to 7 (at least 1 up to i = 4: a row of 32, 1,412 cycles, fits SF_B4).
.sf_rect_rows:
	.db	SF_B0/(2*SF_CELL+SF_ROW), SF_B1/(2*SF_CELL+SF_ROW), SF_B2/(2*SF_CELL+SF_ROW), SF_B3/(2*SF_CELL+SF_ROW)
	.db	SF_B4/(2*SF_CELL+SF_ROW), SF_B5/(2*SF_CELL+SF_ROW), SF_B6/(2*SF_CELL+SF_ROW), SF_B7/(2*SF_CELL+SF_ROW)
	.db	SF_B0/(3*SF_CELL+SF_ROW), SF_B1/(3*SF_CELL+SF_ROW), SF_B2/(3*SF_CELL+SF_ROW), SF_B3/(3*SF_CELL+SF_ROW)
	.db	SF_B4/(3*SF_CELL+SF_ROW), SF_B5/(3*SF_CELL+SF_ROW), SF_B6/(3*SF_CELL+SF_ROW), SF_B7/(3*SF_CELL+SF_ROW)
	.db	SF_B0/(4*SF_CELL+SF_ROW), SF_B1/(4*SF_CELL+SF_ROW), SF_B2/(4*SF_CELL+SF_ROW), SF_B3/(4*SF_CELL+SF_ROW)
	.db	SF_B4/(4*SF_CELL+SF_ROW), SF_B5/(4*SF_CELL+SF_ROW), SF_B6/(4*SF_CELL+SF_ROW), SF_B7/(4*SF_CELL+SF_ROW)
	.db	SF_B0/(5*SF_CELL+SF_ROW), SF_B1/(5*SF_CELL+SF_ROW), SF_B2/(5*SF_CELL+SF_ROW), SF_B3/(5*SF_CELL+SF_ROW)
	.db	SF_B4/(5*SF_CELL+SF_ROW), SF_B5/(5*SF_CELL+SF_ROW), SF_B6/(5*SF_CELL+SF_ROW), SF_B7/(5*SF_CELL+SF_ROW)
	.db	SF_B0/(6*SF_CELL+SF_ROW), SF_B1/(6*SF_CELL+SF_ROW), SF_B2/(6*SF_CELL+SF_ROW), SF_B3/(6*SF_CELL+SF_ROW)
	.db	SF_B4/(6*SF_CELL+SF_ROW), SF_B5/(6*SF_CELL+SF_ROW), SF_B6/(6*SF_CELL+SF_ROW), SF_B7/(6*SF_CELL+SF_ROW)
	.db	SF_B0/(7*SF_CELL+SF_ROW), SF_B1/(7*SF_CELL+SF_ROW), SF_B2/(7*SF_CELL+SF_ROW), SF_B3/(7*SF_CELL+SF_ROW)
	.db	SF_B4/(7*SF_CELL+SF_ROW), SF_B5/(7*SF_CELL+SF_ROW), SF_B6/(7*SF_CELL+SF_ROW), SF_B7/(7*SF_CELL+SF_ROW)
	.db	SF_B0/(8*SF_CELL+SF_ROW), SF_B1/(8*SF_CELL+SF_ROW), SF_B2/(8*SF_CELL+SF_ROW), SF_B3/(8*SF_CELL+SF_ROW)
	.db	SF_B4/(8*SF_CELL+SF_ROW), SF_B5/(8*SF_CELL+SF_ROW), SF_B6/(8*SF_CELL+SF_ROW), SF_B7/(8*SF_CELL+SF_ROW)
	.db	SF_B0/(9*SF_CELL+SF_ROW), SF_B1/(9*SF_CELL+SF_ROW), SF_B2/(9*SF_CELL+SF_ROW), SF_B3/(9*SF_CELL+SF_ROW)
	.db	SF_B4/(9*SF_CELL+SF_ROW), SF_B5/(9*SF_CELL+SF_ROW), SF_B6/(9*SF_CELL+SF_ROW), SF_B7/(9*SF_CELL+SF_ROW)
	.db	SF_B0/(10*SF_CELL+SF_ROW), SF_B1/(10*SF_CELL+SF_ROW), SF_B2/(10*SF_CELL+SF_ROW), SF_B3/(10*SF_CELL+SF_ROW)
	.db	SF_B4/(10*SF_CELL+SF_ROW), SF_B5/(10*SF_CELL+SF_ROW), SF_B6/(10*SF_CELL+SF_ROW), SF_B7/(10*SF_CELL+SF_ROW)
	.db	SF_B0/(11*SF_CELL+SF_ROW), SF_B1/(11*SF_CELL+SF_ROW), SF_B2/(11*SF_CELL+SF_ROW), SF_B3/(11*SF_CELL+SF_ROW)
	.db	SF_B4/(11*SF_CELL+SF_ROW), SF_B5/(11*SF_CELL+SF_ROW), SF_B6/(11*SF_CELL+SF_ROW), SF_B7/(11*SF_CELL+SF_ROW)
	.db	SF_B0/(12*SF_CELL+SF_ROW), SF_B1/(12*SF_CELL+SF_ROW), SF_B2/(12*SF_CELL+SF_ROW), SF_B3/(12*SF_CELL+SF_ROW)
	.db	SF_B4/(12*SF_CELL+SF_ROW), SF_B5/(12*SF_CELL+SF_ROW), SF_B6/(12*SF_CELL+SF_ROW), SF_B7/(12*SF_CELL+SF_ROW)
	.db	SF_B0/(13*SF_CELL+SF_ROW), SF_B1/(13*SF_CELL+SF_ROW), SF_B2/(13*SF_CELL+SF_ROW), SF_B3/(13*SF_CELL+SF_ROW)
	.db	SF_B4/(13*SF_CELL+SF_ROW), SF_B5/(13*SF_CELL+SF_ROW), SF_B6/(13*SF_CELL+SF_ROW), SF_B7/(13*SF_CELL+SF_ROW)
	.db	SF_B0/(14*SF_CELL+SF_ROW), SF_B1/(14*SF_CELL+SF_ROW), SF_B2/(14*SF_CELL+SF_ROW), SF_B3/(14*SF_CELL+SF_ROW)
	.db	SF_B4/(14*SF_CELL+SF_ROW), SF_B5/(14*SF_CELL+SF_ROW), SF_B6/(14*SF_CELL+SF_ROW), SF_B7/(14*SF_CELL+SF_ROW)
	.db	SF_B0/(15*SF_CELL+SF_ROW), SF_B1/(15*SF_CELL+SF_ROW), SF_B2/(15*SF_CELL+SF_ROW), SF_B3/(15*SF_CELL+SF_ROW)
	.db	SF_B4/(15*SF_CELL+SF_ROW), SF_B5/(15*SF_CELL+SF_ROW), SF_B6/(15*SF_CELL+SF_ROW), SF_B7/(15*SF_CELL+SF_ROW)
	.db	SF_B0/(16*SF_CELL+SF_ROW), SF_B1/(16*SF_CELL+SF_ROW), SF_B2/(16*SF_CELL+SF_ROW), SF_B3/(16*SF_CELL+SF_ROW)
	.db	SF_B4/(16*SF_CELL+SF_ROW), SF_B5/(16*SF_CELL+SF_ROW), SF_B6/(16*SF_CELL+SF_ROW), SF_B7/(16*SF_CELL+SF_ROW)
	.db	SF_B0/(17*SF_CELL+SF_ROW), SF_B1/(17*SF_CELL+SF_ROW), SF_B2/(17*SF_CELL+SF_ROW), SF_B3/(17*SF_CELL+SF_ROW)
	.db	SF_B4/(17*SF_CELL+SF_ROW), SF_B5/(17*SF_CELL+SF_ROW), SF_B6/(17*SF_CELL+SF_ROW), SF_B7/(17*SF_CELL+SF_ROW)
	.db	SF_B0/(18*SF_CELL+SF_ROW), SF_B1/(18*SF_CELL+SF_ROW), SF_B2/(18*SF_CELL+SF_ROW), SF_B3/(18*SF_CELL+SF_ROW)
	.db	SF_B4/(18*SF_CELL+SF_ROW), SF_B5/(18*SF_CELL+SF_ROW), SF_B6/(18*SF_CELL+SF_ROW), SF_B7/(18*SF_CELL+SF_ROW)
	.db	SF_B0/(19*SF_CELL+SF_ROW), SF_B1/(19*SF_CELL+SF_ROW), SF_B2/(19*SF_CELL+SF_ROW), SF_B3/(19*SF_CELL+SF_ROW)
	.db	SF_B4/(19*SF_CELL+SF_ROW), SF_B5/(19*SF_CELL+SF_ROW), SF_B6/(19*SF_CELL+SF_ROW), SF_B7/(19*SF_CELL+SF_ROW)
	.db	SF_B0/(20*SF_CELL+SF_ROW), SF_B1/(20*SF_CELL+SF_ROW), SF_B2/(20*SF_CELL+SF_ROW), SF_B3/(20*SF_CELL+SF_ROW)
	.db	SF_B4/(20*SF_CELL+SF_ROW), SF_B5/(20*SF_CELL+SF_ROW), SF_B6/(20*SF_CELL+SF_ROW), SF_B7/(20*SF_CELL+SF_ROW)
	.db	SF_B0/(21*SF_CELL+SF_ROW), SF_B1/(21*SF_CELL+SF_ROW), SF_B2/(21*SF_CELL+SF_ROW), SF_B3/(21*SF_CELL+SF_ROW)
	.db	SF_B4/(21*SF_CELL+SF_ROW), SF_B5/(21*SF_CELL+SF_ROW), SF_B6/(21*SF_CELL+SF_ROW), SF_B7/(21*SF_CELL+SF_ROW)
	.db	SF_B0/(22*SF_CELL+SF_ROW), SF_B1/(22*SF_CELL+SF_ROW), SF_B2/(22*SF_CELL+SF_ROW), SF_B3/(22*SF_CELL+SF_ROW)
	.db	SF_B4/(22*SF_CELL+SF_ROW), SF_B5/(22*SF_CELL+SF_ROW), SF_B6/(22*SF_CELL+SF_ROW), SF_B7/(22*SF_CELL+SF_ROW)
	.db	SF_B0/(23*SF_CELL+SF_ROW), SF_B1/(23*SF_CELL+SF_ROW), SF_B2/(23*SF_CELL+SF_ROW), SF_B3/(23*SF_CELL+SF_ROW)
	.db	SF_B4/(23*SF_CELL+SF_ROW), SF_B5/(23*SF_CELL+SF_ROW), SF_B6/(23*SF_CELL+SF_ROW), SF_B7/(23*SF_CELL+SF_ROW)
	.db	SF_B0/(24*SF_CELL+SF_ROW), SF_B1/(24*SF_CELL+SF_ROW), SF_B2/(24*SF_CELL+SF_ROW), SF_B3/(24*SF_CELL+SF_ROW)
	.db	SF_B4/(24*SF_CELL+SF_ROW), SF_B5/(24*SF_CELL+SF_ROW), SF_B6/(24*SF_CELL+SF_ROW), SF_B7/(24*SF_CELL+SF_ROW)
	.db	SF_B0/(25*SF_CELL+SF_ROW), SF_B1/(25*SF_CELL+SF_ROW), SF_B2/(25*SF_CELL+SF_ROW), SF_B3/(25*SF_CELL+SF_ROW)
	.db	SF_B4/(25*SF_CELL+SF_ROW), SF_B5/(25*SF_CELL+SF_ROW), SF_B6/(25*SF_CELL+SF_ROW), SF_B7/(25*SF_CELL+SF_ROW)
	.db	SF_B0/(26*SF_CELL+SF_ROW), SF_B1/(26*SF_CELL+SF_ROW), SF_B2/(26*SF_CELL+SF_ROW), SF_B3/(26*SF_CELL+SF_ROW)
	.db	SF_B4/(26*SF_CELL+SF_ROW), SF_B5/(26*SF_CELL+SF_ROW), SF_B6/(26*SF_CELL+SF_ROW), SF_B7/(26*SF_CELL+SF_ROW)
	.db	SF_B0/(27*SF_CELL+SF_ROW), SF_B1/(27*SF_CELL+SF_ROW), SF_B2/(27*SF_CELL+SF_ROW), SF_B3/(27*SF_CELL+SF_ROW)
	.db	SF_B4/(27*SF_CELL+SF_ROW), SF_B5/(27*SF_CELL+SF_ROW), SF_B6/(27*SF_CELL+SF_ROW), SF_B7/(27*SF_CELL+SF_ROW)
	.db	SF_B0/(28*SF_CELL+SF_ROW), SF_B1/(28*SF_CELL+SF_ROW), SF_B2/(28*SF_CELL+SF_ROW), SF_B3/(28*SF_CELL+SF_ROW)
	.db	SF_B4/(28*SF_CELL+SF_ROW), SF_B5/(28*SF_CELL+SF_ROW), SF_B6/(28*SF_CELL+SF_ROW), SF_B7/(28*SF_CELL+SF_ROW)
	.db	SF_B0/(29*SF_CELL+SF_ROW), SF_B1/(29*SF_CELL+SF_ROW), SF_B2/(29*SF_CELL+SF_ROW), SF_B3/(29*SF_CELL+SF_ROW)
	.db	SF_B4/(29*SF_CELL+SF_ROW), SF_B5/(29*SF_CELL+SF_ROW), SF_B6/(29*SF_CELL+SF_ROW), SF_B7/(29*SF_CELL+SF_ROW)
	.db	SF_B0/(30*SF_CELL+SF_ROW), SF_B1/(30*SF_CELL+SF_ROW), SF_B2/(30*SF_CELL+SF_ROW), SF_B3/(30*SF_CELL+SF_ROW)
	.db	SF_B4/(30*SF_CELL+SF_ROW), SF_B5/(30*SF_CELL+SF_ROW), SF_B6/(30*SF_CELL+SF_ROW), SF_B7/(30*SF_CELL+SF_ROW)
	.db	SF_B0/(31*SF_CELL+SF_ROW), SF_B1/(31*SF_CELL+SF_ROW), SF_B2/(31*SF_CELL+SF_ROW), SF_B3/(31*SF_CELL+SF_ROW)
	.db	SF_B4/(31*SF_CELL+SF_ROW), SF_B5/(31*SF_CELL+SF_ROW), SF_B6/(31*SF_CELL+SF_ROW), SF_B7/(31*SF_CELL+SF_ROW)
	.db	SF_B0/(32*SF_CELL+SF_ROW), SF_B1/(32*SF_CELL+SF_ROW), SF_B2/(32*SF_CELL+SF_ROW), SF_B3/(32*SF_CELL+SF_ROW)
	.db	SF_B4/(32*SF_CELL+SF_ROW), SF_B5/(32*SF_CELL+SF_ROW), SF_B6/(32*SF_CELL+SF_ROW), SF_B7/(32*SF_CELL+SF_ROW)

; Z when a copy of B cells or rows may go on at once, interrupts off: the display off, or
; the vertical blank at LY 144 + i with (HL + i) at least B, no VBlank interrupt waiting (its
; handler comes first). Else NZ, interrupts as the program had them. Changes A and HL.
.sm_window:
	di
	ldh	a,(LCDC)
	bit	7,a
	ret	z
	ld	a,(.ints_on)
	or	a
	jr	z,.sw_line
	ldh	a,(IF)
	rra
	jr	c,.sw_no
.sw_line:
	ldh	a,(LY)
	sub	#144
	cp	#8
	jr	nc,.sw_no
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	ld	a,(hl)
	cp	b
	jr	c,.sw_no
	xor	a
	ret
.sw_no:
	call	.ints_restore
	or	#1
	ret

; The column (frame of .sm_rect): the cells down to the bottom edge, then the rest from row 0,
; in the one window .sm_window found.
.sm_fast_column:
	pop	bc			; C = the column, B = the row
	call	.sm_corner
	ld	a,#32			; B = the cells down to the bottom edge, or h
	sub	b
	lda	hl,3(sp)
	cp	(hl)
	jr	c,.sfc_down
	ld	a,(hl)
.sfc_down:
	ld	b,a
	ld	a,(hl)
	sub	b
	ld	(hl),a			; in h's place: the cells left for the top
	lda	hl,6(sp)
	ld	c,(hl)			; C = map_w
	pop	hl			; the source; w 0, the cells left 1
.sfc_cell:
	ld	a,(hl)
	ld	(de),a
	ld	a,l
	add	a,c
	ld	l,a
	jr	nc,.sfc_source
	inc	h
.sfc_source:
	ld	a,e
	add	a,#32
	ld	e,a
	jr	nc,.sfc_next
	inc	d
.sfc_next:
	dec	b
	jr	nz,.sfc_cell
	pop	af			; A = the cells left
	or	a
	jr	z,.sf_done
	ld	b,a
	ld	a,e			; the map's top row, the same column
	and	#31
	ld	e,a
	ld	d,#BG_MAP >> 8
	xor	a			; none left after them
	push	af
	jr	.sfc_cell

; The rectangle (frame of .sm_rect), row by row: the cells up to the right edge, then the rest
; from column 0; the rows past the bottom edge from row 0.
.sm_fast_rect:
	pop	bc			; C = the column, B = the row
	call	.sm_corner
	lda	hl,2(sp)		; the cells up to the right edge, or w
	ld	a,#32
	sub	c
	cp	(hl)
	jr	c,.sfr_part
	ld	a,(hl)
.sfr_part:
	ld	(.sf_right),a
	ld	b,a
	ld	a,(hl+)
	ld	c,a			; C = w
	sub	b
	ld	(.sf_left),a
	ld	a,(hl)
	ld	(.sf_rows),a
	lda	hl,6(sp)		; the step: map_w - w
	ld	a,(hl+)
	sub	c
	ld	(.sf_step),a
	ld	a,(hl)
	sbc	a,#0
	ld	(.sf_step+1),a
	pop	hl			; the source
.sfr_row:
	ld	a,(.sf_right)
	ld	b,a
	push	de
.sfr_right:
	ld	a,(hl+)
	ld	(de),a
	inc	e
	dec	b
	jr	nz,.sfr_right
	ld	a,(.sf_left)
	or	a
	jr	z,.sfr_end
	ld	b,a
	ld	a,e			; the row's first column
	dec	a
	and	#0xE0
	ld	e,a
.sfr_left:
	ld	a,(hl+)
	ld	(de),a
	inc	e
	dec	b
	jr	nz,.sfr_left
.sfr_end:
	pop	de			; the map a row on, from the top after the bottom edge
	ld	a,(.sf_step)
	add	a,l
	ld	l,a
	ld	a,(.sf_step+1)
	adc	a,h
	ld	h,a
	ld	a,e
	add	a,#32
	ld	e,a
	jr	nc,.sfr_next
	inc	d
	ld	a,d
	cp	#(BG_MAP >> 8) + 4
	jr	nz,.sfr_next
	ld	d,#BG_MAP >> 8
.sfr_next:
	ld	a,(.sf_rows)
	dec	a
	ld	(.sf_rows),a
	jr	nz,.sfr_row
	pop	af			; w, h
	jp	.ints_restore
.sf_done:
	jp	.ints_restore
