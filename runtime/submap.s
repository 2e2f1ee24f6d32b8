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

; A column or a row of n cells copied straight on must start at most i lines into the
; vertical blank (LY 144 + i) for the rest of it, 9 - i lines and the 64 cycles after line
; 153, to hold the cells at their cycles (84 a cell of a column, 36 of a row) and the SF_FIXED
; from the check of LY to the return.
LINE	=	456
AFTER_VBL	=	64
SF_FIXED	=	300
SF_COLUMN	=	84
SF_ROW	=	36
SF_BASE	=	SF_FIXED-AFTER_VBL+LINE-1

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
	ld	a,(hl+)
	dec	a
	jr	z,.sm_one_column
	ld	a,(hl)
	dec	a
	jr	nz,.sm_rect
	lda	hl,4(sp)		; a row: straight on when the blank holds it
	ld	a,(hl)
	ld	hl,#.sf_row_lines
	call	.sm_lines
	call	.sm_window
	jp	z,.sm_fast_row
	jr	.sm_rect
.sm_one_column:
	lda	hl,9(sp)		; a column of a map up to 255 wide: straight on when the
	ld	a,(hl)			; blank holds it
	or	a
	jr	nz,.sm_wide_column
	lda	hl,5(sp)
	ld	a,(hl)
	ld	hl,#.sf_column_lines
	call	.sm_lines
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

; For n from 1 to 32: the last line i at which a column, and a row, of n cells starts.
.sf_column_lines:
	.db	9-((1*SF_COLUMN+SF_BASE)/LINE), 9-((2*SF_COLUMN+SF_BASE)/LINE), 9-((3*SF_COLUMN+SF_BASE)/LINE), 9-((4*SF_COLUMN+SF_BASE)/LINE)
	.db	9-((5*SF_COLUMN+SF_BASE)/LINE), 9-((6*SF_COLUMN+SF_BASE)/LINE), 9-((7*SF_COLUMN+SF_BASE)/LINE), 9-((8*SF_COLUMN+SF_BASE)/LINE)
	.db	9-((9*SF_COLUMN+SF_BASE)/LINE), 9-((10*SF_COLUMN+SF_BASE)/LINE), 9-((11*SF_COLUMN+SF_BASE)/LINE), 9-((12*SF_COLUMN+SF_BASE)/LINE)
	.db	9-((13*SF_COLUMN+SF_BASE)/LINE), 9-((14*SF_COLUMN+SF_BASE)/LINE), 9-((15*SF_COLUMN+SF_BASE)/LINE), 9-((16*SF_COLUMN+SF_BASE)/LINE)
	.db	9-((17*SF_COLUMN+SF_BASE)/LINE), 9-((18*SF_COLUMN+SF_BASE)/LINE), 9-((19*SF_COLUMN+SF_BASE)/LINE), 9-((20*SF_COLUMN+SF_BASE)/LINE)
	.db	9-((21*SF_COLUMN+SF_BASE)/LINE), 9-((22*SF_COLUMN+SF_BASE)/LINE), 9-((23*SF_COLUMN+SF_BASE)/LINE), 9-((24*SF_COLUMN+SF_BASE)/LINE)
	.db	9-((25*SF_COLUMN+SF_BASE)/LINE), 9-((26*SF_COLUMN+SF_BASE)/LINE), 9-((27*SF_COLUMN+SF_BASE)/LINE), 9-((28*SF_COLUMN+SF_BASE)/LINE)
	.db	9-((29*SF_COLUMN+SF_BASE)/LINE), 9-((30*SF_COLUMN+SF_BASE)/LINE), 9-((31*SF_COLUMN+SF_BASE)/LINE), 9-((32*SF_COLUMN+SF_BASE)/LINE)
.sf_row_lines:
	.db	9-((1*SF_ROW+SF_BASE)/LINE), 9-((2*SF_ROW+SF_BASE)/LINE), 9-((3*SF_ROW+SF_BASE)/LINE), 9-((4*SF_ROW+SF_BASE)/LINE)
	.db	9-((5*SF_ROW+SF_BASE)/LINE), 9-((6*SF_ROW+SF_BASE)/LINE), 9-((7*SF_ROW+SF_BASE)/LINE), 9-((8*SF_ROW+SF_BASE)/LINE)
	.db	9-((9*SF_ROW+SF_BASE)/LINE), 9-((10*SF_ROW+SF_BASE)/LINE), 9-((11*SF_ROW+SF_BASE)/LINE), 9-((12*SF_ROW+SF_BASE)/LINE)
	.db	9-((13*SF_ROW+SF_BASE)/LINE), 9-((14*SF_ROW+SF_BASE)/LINE), 9-((15*SF_ROW+SF_BASE)/LINE), 9-((16*SF_ROW+SF_BASE)/LINE)
	.db	9-((17*SF_ROW+SF_BASE)/LINE), 9-((18*SF_ROW+SF_BASE)/LINE), 9-((19*SF_ROW+SF_BASE)/LINE), 9-((20*SF_ROW+SF_BASE)/LINE)
	.db	9-((21*SF_ROW+SF_BASE)/LINE), 9-((22*SF_ROW+SF_BASE)/LINE), 9-((23*SF_ROW+SF_BASE)/LINE), 9-((24*SF_ROW+SF_BASE)/LINE)
	.db	9-((25*SF_ROW+SF_BASE)/LINE), 9-((26*SF_ROW+SF_BASE)/LINE), 9-((27*SF_ROW+SF_BASE)/LINE), 9-((28*SF_ROW+SF_BASE)/LINE)
	.db	9-((29*SF_ROW+SF_BASE)/LINE), 9-((30*SF_ROW+SF_BASE)/LINE), 9-((31*SF_ROW+SF_BASE)/LINE), 9-((32*SF_ROW+SF_BASE)/LINE)

; A = the entry for A cells (1-32) of the table at HL. Changes HL.
.sm_lines:
	dec	a
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	ld	a,(hl)
	ret

; Z when a copy of a column or a row may go on at once, interrupts off: the display off, or
; the vertical blank at most A lines in with no VBlank interrupt waiting (its handler comes
; first). Else NZ, interrupts as the program had them. Changes A and C.
.sm_window:
	ld	c,a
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
	jr	c,.sw_no
	cp	c
	jr	z,.sw_yes
	jr	nc,.sw_no
.sw_yes:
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

; The row (frame of .sm_rect): the cells up to the right edge, then the rest from column 0.
.sm_fast_row:
	pop	bc			; C = the column, B = the row
	call	.sm_corner
	ld	a,#32			; B = the cells up to the right edge, or w
	sub	c
	lda	hl,2(sp)
	cp	(hl)
	jr	c,.sfr_right
	ld	a,(hl)
.sfr_right:
	ld	b,a
	ld	a,(hl+)
	sub	b
	ld	(hl),a			; in h's place: the cells left for the left edge
	pop	hl			; the source; w 0, the cells left 1
.sfr_cell:
	ld	a,(hl+)
	ld	(de),a
	inc	e
	dec	b
	jr	nz,.sfr_cell
	pop	af			; A = the cells left
	or	a
	jr	z,.sf_done
	ld	b,a
	ld	a,e			; the row's first column
	dec	a
	and	#0xE0
	ld	e,a
	xor	a			; none left after them
	push	af
	jr	.sfr_cell
.sf_done:
	jp	.ints_restore
