; Copies to video RAM that wait for the display to allow them (.vram_copy), in the windows
; described below; the text screen and the C functions of video.s use it.

	.module	vcopy
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.vram_copy, .swap_hl_de, .copy_fast, .ints_restore, .ints_on

LCDC	=	0x40		; high-page offsets of the display registers
STAT	=	0x41
LY	=	0x44
IF	=	0x0F
LCD_ON	=	0x80		; LCDC bits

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

	.area	_CODE
VBL_LINES	=	8		; LY 144-151: a vertical blank with lines after it to come (at
				; 152 the last line would not hold a window's fixed cost)
LINE	=	456		; cycles a line
AFTER_VBL	=	64		; of the 80 cycles after line 153 that also allow video RAM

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
