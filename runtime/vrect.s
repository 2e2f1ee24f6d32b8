; Copies of rows of a map to video RAM that wait for the display to allow them (.vram_rect),
; in the windows that vcopy.s describes.

	.module	vrect
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.vram_rect, .copy_fast, .ints_restore, .ints_on

LCDC	=	0x40		; high-page offsets of the display registers
STAT	=	0x41
LY	=	0x44
IF	=	0x0F

	.area	_BSS
.vr_budget:	.ds	1		; the units left in a window of .vram_rect
.vr_gap:	.ds	1		; the bytes from a row's end to the next row's start
.vr_negcost:	.ds	1		; minus the units of a whole row
.vr_part_k:	.ds	1		; the bytes of a part row being copied
.vr_whole:	.ds	3		; JP into the copies of .vram_rect, for a whole row

	.area	_CODE
VBL_LINES	=	8		; LY 144-151: a vertical blank with lines after it to come (at
				; 152 the last line would not hold a window's fixed cost)
LINE	=	456		; cycles a line
AFTER_VBL	=	64		; of the 80 cycles after line 153 that also allow video RAM
JP_OPCODE	=	0xC3
; The units (of 20 cycles) that .vram_rect has in a window that begins at LY = 144 + i (0-7): the
; cycles to the end of the blank less the window's fixed cost VR_FIXED, counted from the code
; below. A whole row of w bytes costs w + VR_ROW units; a row begun in a line's blank is
; finished at 2 units a byte and VR_HEAD units more.
VR_UNIT	=	20		; a byte of a whole row
VR_FIXED	=	520		; 504 from LY checked to the first row (with the 80 of the check
				; for a VBlank interrupt), and the check that ends the rows
VR_ROW	=	6		; 120 cycles a row
VR_HEAD	=	18		; 344 cycles, and 40 a byte
.vr_units:
	.db	(9*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT, (8*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT
	.db	(7*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT, (6*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT
	.db	(5*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT, (4*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT
	.db	(3*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT, (2*LINE+AFTER_VBL-VR_FIXED)/VR_UNIT

; Copies B rows (1-255) of C bytes (1-32) from HL to video RAM at DE, the source's rows one
; after the other, each row of video RAM within one page and the next one A bytes after its
; end (a map's rows: A = 32 - C). Leaves HL after the source; changes A, BC and DE. While the
; display is off, in windows of 255 units.
.vram_rect:
	push	af			; the frame: 3(sp) the gap, 0(sp) the row's bytes w
	push	bc			; B = the rows left, C = the bytes left of the row
.vr_window:
	di
	ldh	a,(LCDC)
	add	a,a
	jr	nc,.vr_off
	ldh	a,(LY)
	sub	#144
	cp	#VBL_LINES
	jp	nc,.vr_line
	push	af			; the VBlank interrupt came after the DI: taken first
	ld	a,(.ints_on)
	or	a
	jr	z,.vr_vbl
	ldh	a,(IF)
	rra
	jr	c,.vr_vbl_irq
.vr_vbl:
	pop	af
	push	hl
	ld	hl,#.vr_units
	add	a,l
	ld	l,a
	jr	nc,.vr_table
	inc	h
.vr_table:
	ld	a,(hl)
	jr	.vr_burst
.vr_vbl_irq:
	pop	af
	ei
	jp	.vr_window
.vr_off:
	push	hl
	ld	a,#255
.vr_burst:				; A = the units of this window; the frame 2 further
	ld	(.vr_budget),a
	ld	a,#JP_OPCODE		; a whole row: the copy that leaves w to go, 3 bytes each
	ld	(.vr_whole),a
	lda	hl,2(sp)
	ld	a,(hl)
	add	a,#VR_ROW
	cpl
	inc	a
	ld	(.vr_negcost),a
	ld	a,(hl)
	ld	l,a
	add	a,a
	add	a,l
	cpl
	inc	a
	ld	hl,#.vr_block_end
	add	a,l
	ld	l,a
	jr	c,.vr_entry
	dec	h
.vr_entry:
	ld	a,l
	ld	(.vr_whole+1),a
	ld	a,h
	ld	(.vr_whole+2),a
	lda	hl,5(sp)
	ld	a,(hl)
	ld	(.vr_gap),a
	lda	hl,2(sp)
	ld	a,(hl)
	pop	hl
	cp	c
	jr	z,.vr_rows
	ld	a,(.vr_budget)		; the rest of a row begun in a line's blank, 40 cycles a byte
	sub	#VR_HEAD
	jp	c,.vr_spent
	jp	z,.vr_spent
	srl	a
	jp	z,.vr_spent
	cp	c
	jp	c,.vr_head_part
	ld	a,(.vr_budget)
	sub	#VR_HEAD
	sub	c
	sub	c
	ld	(.vr_budget),a
	push	bc
	ld	b,c
	call	.vr_bytes
	pop	bc
	ld	a,(.vr_gap)
	add	a,e
	ld	e,a
	jr	nc,.vr_head_gap
	inc	d
.vr_head_gap:
	call	.vr_row_bytes
	dec	b
	jp	z,.vr_finish
.vr_rows:				; whole rows while the units allow, C counting them down
	ld	a,(.vr_budget)
	ld	c,a
.vr_row:
	ld	a,(.vr_negcost)
	add	a,c
	jr	nc,.vr_rows_end
	ld	c,a
	jp	.vr_whole		; into the copies below, at the one that leaves w to go
; 32 copies of a byte from HL to DE inside a page of video RAM, the last moving DE as a word
; so that a row may end at the page's end.
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	de
.vr_block_end:
	ld	a,(.vr_gap)
	add	a,e
	ld	e,a
	jr	nc,.vr_row_next
	inc	d
.vr_row_next:
	dec	b
	jr	nz,.vr_row
	jr	.vr_finish
.vr_rows_end:
	call	.vr_row_bytes
	jr	.vr_spent
.vr_head_part:				; A bytes of the row's rest, all the window allows
	ld	(.vr_part_k),a
	push	bc
	ld	b,a
	call	.vr_bytes
	pop	bc
	ld	a,(.vr_part_k)
	cpl
	inc	a
	add	a,c
	ld	c,a
.vr_spent:
	call	.ints_restore
	jp	.vr_window
.vr_line:				; not the vertical blank: two bytes after each check of STAT
	ld	a,(.ints_on)		; that finds a horizontal blank, while it lasts
	or	a
	jr	nz,.vr_pair_on
.vr_pair_off:				; no interrupt can come: no DI, no EI
	ld	a,c
	dec	a
	jr	z,.vr_line_one
.vr_poll_off:
	ldh	a,(STAT)
	and	#3
	jr	z,.vr_pair_off_put
	dec	a
	jr	z,.vr_spent		; the vertical blank: its window
	jr	.vr_poll_off
.vr_pair_off_put:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a			; 56 cycles after STAT was read
	inc	de
	dec	c
	dec	c
	jr	nz,.vr_pair_off
	jr	.vr_line_end
.vr_pair_on:				; interrupts off from each check to its writes
	ld	a,c
	dec	a
	jr	z,.vr_line_one
.vr_poll_on:
	ldh	a,(STAT)
	and	#3
	jr	z,.vr_pair_on_put
	dec	a
	jr	z,.vr_spent
	ei				; a moment for interrupts between two checks
	nop
	di
	jr	.vr_poll_on
.vr_pair_on_put:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ei
	dec	c
	dec	c
	jr	z,.vr_line_end
	di
	jr	.vr_pair_on
.vr_line_one:
	ldh	a,(STAT)
	and	#3
	jr	nz,.vr_spent
	ld	a,(hl+)
	ld	(de),a
	inc	de
	call	.ints_restore
.vr_line_end:				; the row is done: on to the next one
	push	hl
	lda	hl,5(sp)
	ld	a,(hl)
	add	a,e
	ld	e,a
	jr	nc,.vr_line_gap
	inc	d
.vr_line_gap:
	pop	hl
	call	.vr_row_bytes
	dec	b
	jp	nz,.vr_window
.vr_finish:
	lda	sp,4(sp)
	jp	.ints_restore

; C = the bytes of a whole row, from the frame of .vram_rect (called from its body, so 2
; further). Changes A.
.vr_row_bytes:
	push	hl
	lda	hl,4(sp)
	ld	c,(hl)
	pop	hl
	ret

; Copies B bytes (1-255) from HL to DE, which moves as a word. Changes A and B.
.vr_bytes:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	b
	jr	nz,.vr_bytes
	ret
