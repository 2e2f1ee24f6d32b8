; Video memory: fast fills and copies, copies that wait for the display to allow them, and
; the C functions of tiles, maps, scrolling, the window, palettes and the display's layers.

	.module	video
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.fill_fast, .copy_fast, .vram_copy, .vram_rect, .ints_restore, .ints_on
	.globl	_set_tiles, _set_bkg_map, _set_win_map, _set_scroll, _scroll_by, _move_win
	.globl	_set_palettes, _display_off, _display_on, _bkg_on, _bkg_off, _win_on, _win_off
	.globl	_set_bkg_text, _set_win_text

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
IF	=	0x0F
LCD_ON	=	0x80		; LCDC bits
WIN_MAP_9C00	=	0x40
WIN_ON	=	0x20
BG_ON	=	0x01
TILES	=	0x8000
TILE_COUNT	=	384		; 8000-97FF
BG_MAP	=	0x9800
WIN_MAP	=	0x9C00

; Fills BC bytes from HL with A, sixteen a round. Only for memory that may be written at any
; time: work RAM, high RAM, and video RAM while the display is off. Keeps A; changes BC, DE, HL.
.fill_fast:
	ld	d,a
	ld	a,c
	and	#15
	ld	e,a			; the bytes before the first whole round
	ld	a,d
	srl	b			; BC = rounds of sixteen
	rr	c
	srl	b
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
.ff_sixteen:
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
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
	jr	nz,.ff_sixteen
	dec	b
	jr	nz,.ff_sixteen
	ret

; Copies BC bytes from DE to HL, sixteen a round, under the same condition as .fill_fast.
; Leaves HL and DE after the last byte; changes A and BC.
.copy_fast:
	ld	a,c
	and	#15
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
	srl	b
	rr	c
	inc	b
	inc	c
	jr	.cf_next
.cf_sixteen:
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
	jr	nz,.cf_sixteen
	dec	b
	jr	nz,.cf_sixteen
	ret

; Video RAM while the display is on. The display leaves it to the CPU in the vertical blank
; (lines 144-153, 456 cycles each) and between a line's pixels and the next line's (the
; horizontal blank, then the 80 cycles of the next line's search of the sprite table). A copy
; therefore works in windows, each with interrupts off from its check to its last write:
; - LY at 144-151 (vertical blank, the lines after it not begun): the window lasts until the
;   end of line 153 and the 80 cycles after it, so it holds as many bytes as the lines left
;   surely leave time for, the cycles of the code counted (.vw_bytes, .vr_units);
; - otherwise STAT at horizontal blank: two bytes, written within the 80 cycles that follow,
;   and two more after each check of STAT that finds the blank still there;
; - otherwise nothing yet: interrupts back on, and the check again.
; All that a copy keeps from one window to the next is in registers and on the stack, and the
; fixed memory below is used only inside a window, so a handler may copy in between.

	.area	_BSS
.vw_left:	.ds	2		; while a window of .vw_copy lasts: the bytes after it,
.vw_k:	.ds	1		; the bytes in it
.vw_sp:	.ds	2		; and the stack pointer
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

; The bytes .vw_copy writes in a window that begins at LY = 144 + i, for i = 0-7: the cycles
; from the check of LY to the end of the blank, less the window's fixed cost VW_FIXED (counted
; from the code below), at VW_BYTE a byte.
VW_BYTE	=	19		; a byte in rounds of sixteen (18 in pairs, 32 alone)
VW_FIXED	=	540		; from the LY check to the first copy (with the 80 of the check
				; for a VBlank interrupt), the 80 of the tests of the count's
				; low bits and the 13 more of a byte alone
.vw_bytes:
	.db	(9*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE, (8*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE
	.db	(7*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE, (6*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE
	.db	(5*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE, (4*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE
	.db	(3*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE, (2*LINE+AFTER_VBL-VW_FIXED)/VW_BYTE

; Copies BC bytes from DE to video RAM at HL: at once while the display is off (.copy_fast),
; otherwise in the windows above. Leaves HL and DE after the last byte; changes A and BC.
.vram_copy:
	ld	a,b
	or	c
	ret	z
	ldh	a,(LCDC)
	and	#LCD_ON
	jp	z,.copy_fast
	call	.swap_hl_de
	call	.vw_copy
.swap_hl_de:				; and back, returning from .vram_copy
	ld	a,h
	ld	h,d
	ld	d,a
	ld	a,l
	ld	l,e
	ld	e,a
	ret

; Copies BC bytes (at least 1) from HL to video RAM at DE in windows. In a window of the
; vertical blank the bytes come two at a time by POP from the source, the stack pointer kept
; aside: nothing can push meanwhile, since interrupts are off and nothing is called. Leaves HL
; and DE after the last byte and BC = 0; changes A.
.vw_copy:
	di
	ldh	a,(LCDC)
	add	a,a
	jr	nc,.vw_off		; a handler switched the display off: no limit
	ldh	a,(LY)
	sub	#144
	cp	#VBL_LINES
	jp	nc,.vw_line
	push	af			; the VBlank interrupt came after the DI: taken first
	ld	a,(.ints_on)
	or	a
	jr	z,.vw_vbl
	ldh	a,(IF)
	rra
	jr	c,.vw_vbl_irq
.vw_vbl:
	pop	af
	push	hl
	ld	hl,#.vw_bytes
	add	a,l
	ld	l,a
	jr	nc,.vw_table
	inc	h
.vw_table:
	ld	a,(hl)
	pop	hl
	jr	.vw_burst
.vw_vbl_irq:				; interrupts back on, taken at once, and the check again
	pop	af
	ei
	jp	.vw_copy
.vw_off:
	ld	a,#255
.vw_burst:				; A = the bytes this window allows: n, the least of it and BC
	push	af
	ld	a,b
	or	a
	jr	nz,.vw_budget
	pop	af
	cp	c
	jr	c,.vw_n
	ld	a,c
	jr	.vw_n
.vw_budget:
	pop	af
.vw_n:
	ld	(.vw_k),a		; BC less n kept aside, the source in SP, video RAM in HL
	cpl
	inc	a
	add	a,c
	ld	c,a
	ld	a,b
	adc	a,#0xFF
	ld	b,a
	ld	a,c
	ld	(.vw_left),a
	ld	a,b
	ld	(.vw_left+1),a
	ld	(.vw_sp),sp
	ld	sp,hl
	ld	h,d
	ld	l,e
	ld	a,(.vw_k)
	ld	e,a			; E = n: D rounds of sixteen, then the low four bits
	swap	a
	and	#0x0F
	ld	d,a
	jr	z,.vw_low
.vw_sixteen:
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	dec	d
	jr	nz,.vw_sixteen
.vw_low:
	bit	3,e
	jr	z,.vw_4
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
.vw_4:
	bit	2,e
	jr	z,.vw_2
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
.vw_2:
	bit	1,e
	jr	z,.vw_1
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
.vw_1:
	bit	0,e
	jr	z,.vw_back
	pop	bc
	ld	a,c
	ld	(hl+),a
	dec	sp			; the byte after it is not copied
.vw_back:				; the stack back; HL the source, DE video RAM
	ld	d,h
	ld	e,l
	ld	hl,#0
	add	hl,sp
	ld	b,h
	ld	c,l
	ld	a,(.vw_sp)
	ld	l,a
	ld	a,(.vw_sp+1)
	ld	h,a
	ld	sp,hl
	ld	h,b
	ld	l,c
	ld	a,(.vw_left)
	ld	c,a
	ld	a,(.vw_left+1)
	ld	b,a
	call	.ints_restore
	ld	a,b
	or	c
	jp	nz,.vw_copy
	ret
.vw_line:				; not the vertical blank: two bytes after each check of STAT
	srl	b			; that finds a horizontal blank, while it lasts; BC = pairs
	rr	c
	jr	nc,.vw_pairs
	ldh	a,(STAT)		; the odd byte first
	and	#3
	jr	nz,.vw_odd_back
	ld	a,(hl+)
	ld	(de),a
	inc	de
.vw_pairs:
	ld	a,b
	or	c
	jp	z,.ints_restore
	ld	a,(.ints_on)
	or	a
	jr	nz,.vw_pair_on
.vw_pair_off:				; no interrupt can come: no DI, no EI
	ldh	a,(STAT)
	and	#3
	jr	z,.vw_pair_off_put
	dec	a
	jr	z,.vw_pairs_back	; the vertical blank: its window
	jr	.vw_pair_off
.vw_pair_off_put:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a			; 56 cycles after STAT was read
	inc	de
	dec	bc
	ld	a,b
	or	c
	jr	nz,.vw_pair_off
	ret
.vw_pair_on:				; interrupts off from each check to its writes
	ldh	a,(STAT)
	and	#3
	jr	z,.vw_pair_on_put
	dec	a
	jr	z,.vw_pairs_back
	ei				; a moment for interrupts between two checks
	nop
	di
	jr	.vw_pair_on
.vw_pair_on_put:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ei
	dec	bc
	ld	a,b
	or	c
	ret	z
	di
	jr	.vw_pair_on
.vw_odd_back:				; the bytes again from the pairs
	scf
	rl	c
	rl	b
	jr	.vw_wait
.vw_pairs_back:
	sla	c
	rl	b
.vw_wait:
	call	.ints_restore
	jp	.vw_copy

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
	ld	b,#BG_MAP >> 8
	jr	.map_rect
_set_win_map:
	ld	b,#WIN_MAP >> 8
.map_rect:				; B = the map's page; tiles 2, h 4, w 6, y 8, x 10
	lda	hl,11(sp)
	ld	a,(hl-)
	or	a
	ret	nz
	ld	a,(hl-)
	cp	#32
	ret	nc
	ld	e,a			; E = x
	ld	a,(hl-)
	or	a
	ret	nz
	ld	a,(hl-)
	cp	#32
	ret	nc
	ld	d,a			; D = y
	rrca				; the corner: the map + 32 * y + x
	rrca
	rrca
	ld	l,a
	and	#0x03
	or	b
	ld	h,a
	ld	a,l
	and	#0xE0
	or	e
	ld	l,a
	push	hl			; tiles 4, h 6, w 8
	ld	a,#32			; C = the columns: w, or those to the right edge
	sub	e
	ld	c,a
	ld	e,#1			; E = 1: cut at the right
	lda	hl,9(sp)
	ld	a,(hl-)
	or	a
	ld	a,(hl-)
	jr	nz,.mr_rows
	cp	c
	jr	z,.mr_whole
	jr	nc,.mr_rows
	ld	c,a
.mr_whole:
	dec	e
.mr_rows:				; B = the rows: h, or those to the bottom edge
	ld	a,#32
	sub	d
	ld	b,a
	ld	a,(hl-)
	or	a
	ld	a,(hl)
	jr	nz,.mr_counted
	cp	b
	jr	nc,.mr_counted
	ld	b,a
.mr_counted:
	ld	a,b
	or	a
	jr	z,.mr_none
	ld	a,c
	or	a
	jr	z,.mr_none
	dec	e
	jr	z,.mr_cut
	lda	hl,4(sp)		; the rows follow each other in tiles
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = tiles
	pop	de			; DE = the corner
	ld	a,#32
	sub	c
	jp	nz,.vram_rect
	ld	c,a			; the map's whole width: one run of 32 * rows bytes
	srl	b
	rr	c
	srl	b
	rr	c
	srl	b
	rr	c
	call	.swap_hl_de
	jp	.vram_copy
.mr_cut:
	push	bc			; 0: columns, 1: rows; corner 2, tiles 6, w 10
.mr_by_rows:				; cut at the right: a row at a time, w apart in tiles
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)			; DE = the corner
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = tiles
.mr_row:
	push	hl			; 0: the row in tiles; columns 2, rows 3, w 12
	lda	hl,2(sp)
	ld	c,(hl)
	ld	b,#1
	ld	a,#32			; DE then at the next row
	sub	c
	pop	hl
	push	hl
	call	.vram_rect
	lda	hl,12(sp)
	ld	a,(hl+)
	ld	b,(hl)
	ld	c,a
	pop	hl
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

; set_bkg_text(x, y, text), set_win_text(x, y, text): the character codes of the string text
; into the background map (or the window's) from column x of row y, as set_bkg_map writes a
; row: cut at the map's right edge; the console's cursor and its copy of the screen unchanged.
_set_bkg_text:
	ld	bc,#_set_bkg_map
	jr	.map_text
_set_win_text:
	ld	bc,#_set_win_map
.map_text:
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
