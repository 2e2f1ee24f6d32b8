; Copies of rows of a map to video RAM that wait for the display to allow them (.vram_rect),
; in the windows that vcopy.s describes.

	.module	vrect
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.vram_rect, .vram_rect_step, .ints_restore, .ints_on

LCDC	=	0x40		; high-page offsets of the display registers
STAT	=	0x41
LY	=	0x44
IF	=	0x0F

	.area	_BSS
; Inside a window of whole rows only. The rows jump back through .vr_jump: ADD SP,#d, which
; moves the source on to its next row, then a JP to the copies; the JP alone when d is 0.
.vr_jump:	.ds	5
.vr_exit:	.ds	5		; LD SP,#n (the stack pointer at the call), EI or NOP (as the
				; program had interrupts), RET: the end of the copy's last window
.vr_src:	.ds	2		; the source where the window's rows ended
.vr_rest:	.ds	1		; the rows left after this window

	.area	_INITEND		; the start-up calls it (crt0.s)
	call	.vr_init

	.area	_CODE
VBL_LINES	=	8		; LY 144-151: a vertical blank with lines after it to come
LINE	=	456		; cycles a line
AFTER_VBL	=	64		; of the 80 cycles after line 153 that also allow video RAM
JP_OPCODE	=	0xC3
LD_SP_OPCODE	=	0x31
EI_OPCODE	=	0xFB
RET_OPCODE	=	0xC9
ADD_SP_OPCODE	=	0xE8

; The frame of .vram_rect, from the stack pointer between its windows.
F_W	=	0		; the bytes of a row (1 is free)
F_D	=	2		; d, the source's step from a row's end to the next row's start
FRAME	=	4

; A window of whole rows that begins at LY = 144 + i (0-7) has VR_Bi cycles: to the end of the
; blank less VR_FIXED, those from the check of LY to the first row's first write. A whole row
; of w bytes costs 36 a pair, 32 for an odd byte and VR_ROW: the step to the next row in video
; RAM (44) and the jump back through .vr_jump (16 for ADD SP, 16 for the JP; rows that follow
; each other in the source take 16 less, which the table does not count on).
VR_FIXED	=	188		; counted below, beside the code
VR_ROW	=	76
VR_B0	=	9*LINE+AFTER_VBL-VR_FIXED
VR_B1	=	8*LINE+AFTER_VBL-VR_FIXED
VR_B2	=	7*LINE+AFTER_VBL-VR_FIXED
VR_B3	=	6*LINE+AFTER_VBL-VR_FIXED
VR_B4	=	5*LINE+AFTER_VBL-VR_FIXED
VR_B5	=	4*LINE+AFTER_VBL-VR_FIXED
VR_B6	=	3*LINE+AFTER_VBL-VR_FIXED
VR_B7	=	2*LINE+AFTER_VBL-VR_FIXED

; For each width w from 1 to 32, the whole rows of a window at LY = 144 + i for each i from
; 0 to 7. Each is at least 1: a row of 32 (652 cycles) fits VR_B7.
.vr_fits:
	.db	VR_B0/(32+VR_ROW), VR_B1/(32+VR_ROW), VR_B2/(32+VR_ROW), VR_B3/(32+VR_ROW)
	.db	VR_B4/(32+VR_ROW), VR_B5/(32+VR_ROW), VR_B6/(32+VR_ROW), VR_B7/(32+VR_ROW)
	.db	VR_B0/(36+VR_ROW), VR_B1/(36+VR_ROW), VR_B2/(36+VR_ROW), VR_B3/(36+VR_ROW)
	.db	VR_B4/(36+VR_ROW), VR_B5/(36+VR_ROW), VR_B6/(36+VR_ROW), VR_B7/(36+VR_ROW)
	.db	VR_B0/(68+VR_ROW), VR_B1/(68+VR_ROW), VR_B2/(68+VR_ROW), VR_B3/(68+VR_ROW)
	.db	VR_B4/(68+VR_ROW), VR_B5/(68+VR_ROW), VR_B6/(68+VR_ROW), VR_B7/(68+VR_ROW)
	.db	VR_B0/(72+VR_ROW), VR_B1/(72+VR_ROW), VR_B2/(72+VR_ROW), VR_B3/(72+VR_ROW)
	.db	VR_B4/(72+VR_ROW), VR_B5/(72+VR_ROW), VR_B6/(72+VR_ROW), VR_B7/(72+VR_ROW)
	.db	VR_B0/(104+VR_ROW), VR_B1/(104+VR_ROW), VR_B2/(104+VR_ROW), VR_B3/(104+VR_ROW)
	.db	VR_B4/(104+VR_ROW), VR_B5/(104+VR_ROW), VR_B6/(104+VR_ROW), VR_B7/(104+VR_ROW)
	.db	VR_B0/(108+VR_ROW), VR_B1/(108+VR_ROW), VR_B2/(108+VR_ROW), VR_B3/(108+VR_ROW)
	.db	VR_B4/(108+VR_ROW), VR_B5/(108+VR_ROW), VR_B6/(108+VR_ROW), VR_B7/(108+VR_ROW)
	.db	VR_B0/(140+VR_ROW), VR_B1/(140+VR_ROW), VR_B2/(140+VR_ROW), VR_B3/(140+VR_ROW)
	.db	VR_B4/(140+VR_ROW), VR_B5/(140+VR_ROW), VR_B6/(140+VR_ROW), VR_B7/(140+VR_ROW)
	.db	VR_B0/(144+VR_ROW), VR_B1/(144+VR_ROW), VR_B2/(144+VR_ROW), VR_B3/(144+VR_ROW)
	.db	VR_B4/(144+VR_ROW), VR_B5/(144+VR_ROW), VR_B6/(144+VR_ROW), VR_B7/(144+VR_ROW)
	.db	VR_B0/(176+VR_ROW), VR_B1/(176+VR_ROW), VR_B2/(176+VR_ROW), VR_B3/(176+VR_ROW)
	.db	VR_B4/(176+VR_ROW), VR_B5/(176+VR_ROW), VR_B6/(176+VR_ROW), VR_B7/(176+VR_ROW)
	.db	VR_B0/(180+VR_ROW), VR_B1/(180+VR_ROW), VR_B2/(180+VR_ROW), VR_B3/(180+VR_ROW)
	.db	VR_B4/(180+VR_ROW), VR_B5/(180+VR_ROW), VR_B6/(180+VR_ROW), VR_B7/(180+VR_ROW)
	.db	VR_B0/(212+VR_ROW), VR_B1/(212+VR_ROW), VR_B2/(212+VR_ROW), VR_B3/(212+VR_ROW)
	.db	VR_B4/(212+VR_ROW), VR_B5/(212+VR_ROW), VR_B6/(212+VR_ROW), VR_B7/(212+VR_ROW)
	.db	VR_B0/(216+VR_ROW), VR_B1/(216+VR_ROW), VR_B2/(216+VR_ROW), VR_B3/(216+VR_ROW)
	.db	VR_B4/(216+VR_ROW), VR_B5/(216+VR_ROW), VR_B6/(216+VR_ROW), VR_B7/(216+VR_ROW)
	.db	VR_B0/(248+VR_ROW), VR_B1/(248+VR_ROW), VR_B2/(248+VR_ROW), VR_B3/(248+VR_ROW)
	.db	VR_B4/(248+VR_ROW), VR_B5/(248+VR_ROW), VR_B6/(248+VR_ROW), VR_B7/(248+VR_ROW)
	.db	VR_B0/(252+VR_ROW), VR_B1/(252+VR_ROW), VR_B2/(252+VR_ROW), VR_B3/(252+VR_ROW)
	.db	VR_B4/(252+VR_ROW), VR_B5/(252+VR_ROW), VR_B6/(252+VR_ROW), VR_B7/(252+VR_ROW)
	.db	VR_B0/(284+VR_ROW), VR_B1/(284+VR_ROW), VR_B2/(284+VR_ROW), VR_B3/(284+VR_ROW)
	.db	VR_B4/(284+VR_ROW), VR_B5/(284+VR_ROW), VR_B6/(284+VR_ROW), VR_B7/(284+VR_ROW)
	.db	VR_B0/(288+VR_ROW), VR_B1/(288+VR_ROW), VR_B2/(288+VR_ROW), VR_B3/(288+VR_ROW)
	.db	VR_B4/(288+VR_ROW), VR_B5/(288+VR_ROW), VR_B6/(288+VR_ROW), VR_B7/(288+VR_ROW)
	.db	VR_B0/(320+VR_ROW), VR_B1/(320+VR_ROW), VR_B2/(320+VR_ROW), VR_B3/(320+VR_ROW)
	.db	VR_B4/(320+VR_ROW), VR_B5/(320+VR_ROW), VR_B6/(320+VR_ROW), VR_B7/(320+VR_ROW)
	.db	VR_B0/(324+VR_ROW), VR_B1/(324+VR_ROW), VR_B2/(324+VR_ROW), VR_B3/(324+VR_ROW)
	.db	VR_B4/(324+VR_ROW), VR_B5/(324+VR_ROW), VR_B6/(324+VR_ROW), VR_B7/(324+VR_ROW)
	.db	VR_B0/(356+VR_ROW), VR_B1/(356+VR_ROW), VR_B2/(356+VR_ROW), VR_B3/(356+VR_ROW)
	.db	VR_B4/(356+VR_ROW), VR_B5/(356+VR_ROW), VR_B6/(356+VR_ROW), VR_B7/(356+VR_ROW)
	.db	VR_B0/(360+VR_ROW), VR_B1/(360+VR_ROW), VR_B2/(360+VR_ROW), VR_B3/(360+VR_ROW)
	.db	VR_B4/(360+VR_ROW), VR_B5/(360+VR_ROW), VR_B6/(360+VR_ROW), VR_B7/(360+VR_ROW)
	.db	VR_B0/(392+VR_ROW), VR_B1/(392+VR_ROW), VR_B2/(392+VR_ROW), VR_B3/(392+VR_ROW)
	.db	VR_B4/(392+VR_ROW), VR_B5/(392+VR_ROW), VR_B6/(392+VR_ROW), VR_B7/(392+VR_ROW)
	.db	VR_B0/(396+VR_ROW), VR_B1/(396+VR_ROW), VR_B2/(396+VR_ROW), VR_B3/(396+VR_ROW)
	.db	VR_B4/(396+VR_ROW), VR_B5/(396+VR_ROW), VR_B6/(396+VR_ROW), VR_B7/(396+VR_ROW)
	.db	VR_B0/(428+VR_ROW), VR_B1/(428+VR_ROW), VR_B2/(428+VR_ROW), VR_B3/(428+VR_ROW)
	.db	VR_B4/(428+VR_ROW), VR_B5/(428+VR_ROW), VR_B6/(428+VR_ROW), VR_B7/(428+VR_ROW)
	.db	VR_B0/(432+VR_ROW), VR_B1/(432+VR_ROW), VR_B2/(432+VR_ROW), VR_B3/(432+VR_ROW)
	.db	VR_B4/(432+VR_ROW), VR_B5/(432+VR_ROW), VR_B6/(432+VR_ROW), VR_B7/(432+VR_ROW)
	.db	VR_B0/(464+VR_ROW), VR_B1/(464+VR_ROW), VR_B2/(464+VR_ROW), VR_B3/(464+VR_ROW)
	.db	VR_B4/(464+VR_ROW), VR_B5/(464+VR_ROW), VR_B6/(464+VR_ROW), VR_B7/(464+VR_ROW)
	.db	VR_B0/(468+VR_ROW), VR_B1/(468+VR_ROW), VR_B2/(468+VR_ROW), VR_B3/(468+VR_ROW)
	.db	VR_B4/(468+VR_ROW), VR_B5/(468+VR_ROW), VR_B6/(468+VR_ROW), VR_B7/(468+VR_ROW)
	.db	VR_B0/(500+VR_ROW), VR_B1/(500+VR_ROW), VR_B2/(500+VR_ROW), VR_B3/(500+VR_ROW)
	.db	VR_B4/(500+VR_ROW), VR_B5/(500+VR_ROW), VR_B6/(500+VR_ROW), VR_B7/(500+VR_ROW)
	.db	VR_B0/(504+VR_ROW), VR_B1/(504+VR_ROW), VR_B2/(504+VR_ROW), VR_B3/(504+VR_ROW)
	.db	VR_B4/(504+VR_ROW), VR_B5/(504+VR_ROW), VR_B6/(504+VR_ROW), VR_B7/(504+VR_ROW)
	.db	VR_B0/(536+VR_ROW), VR_B1/(536+VR_ROW), VR_B2/(536+VR_ROW), VR_B3/(536+VR_ROW)
	.db	VR_B4/(536+VR_ROW), VR_B5/(536+VR_ROW), VR_B6/(536+VR_ROW), VR_B7/(536+VR_ROW)
	.db	VR_B0/(540+VR_ROW), VR_B1/(540+VR_ROW), VR_B2/(540+VR_ROW), VR_B3/(540+VR_ROW)
	.db	VR_B4/(540+VR_ROW), VR_B5/(540+VR_ROW), VR_B6/(540+VR_ROW), VR_B7/(540+VR_ROW)
	.db	VR_B0/(572+VR_ROW), VR_B1/(572+VR_ROW), VR_B2/(572+VR_ROW), VR_B3/(572+VR_ROW)
	.db	VR_B4/(572+VR_ROW), VR_B5/(572+VR_ROW), VR_B6/(572+VR_ROW), VR_B7/(572+VR_ROW)
	.db	VR_B0/(576+VR_ROW), VR_B1/(576+VR_ROW), VR_B2/(576+VR_ROW), VR_B3/(576+VR_ROW)
	.db	VR_B4/(576+VR_ROW), VR_B5/(576+VR_ROW), VR_B6/(576+VR_ROW), VR_B7/(576+VR_ROW)

; For each width w from 1 to 32: where a row enters the copies.
.vr_entries:
	.dw	.vr_odd_one-0
	.dw	.vr_even_end-5
	.dw	.vr_odd_one-5
	.dw	.vr_even_end-10
	.dw	.vr_odd_one-10
	.dw	.vr_even_end-15
	.dw	.vr_odd_one-15
	.dw	.vr_even_end-20
	.dw	.vr_odd_one-20
	.dw	.vr_even_end-25
	.dw	.vr_odd_one-25
	.dw	.vr_even_end-30
	.dw	.vr_odd_one-30
	.dw	.vr_even_end-35
	.dw	.vr_odd_one-35
	.dw	.vr_even_end-40
	.dw	.vr_odd_one-40
	.dw	.vr_even_end-45
	.dw	.vr_odd_one-45
	.dw	.vr_even_end-50
	.dw	.vr_odd_one-50
	.dw	.vr_even_end-55
	.dw	.vr_odd_one-55
	.dw	.vr_even_end-60
	.dw	.vr_odd_one-60
	.dw	.vr_even_end-65
	.dw	.vr_odd_one-65
	.dw	.vr_even_end-70
	.dw	.vr_odd_one-70
	.dw	.vr_even_end-75
	.dw	.vr_odd_one-75
	.dw	.vr_even_end-80

; A row begun in a line's blank is finished in a window of the vertical blank at LY 144 + i
; for i below HEAD_LINES: its at most 32 bytes at 40 cycles and the 108 from the check of LY
; take 1388, which the blank still holds at line 150 (3 lines and AFTER_VBL: 1432).
HEAD_LINES	=	7

; Copies B rows (1-255) of C bytes (1-32) from HL to video RAM at DE, each row of video RAM 32
; bytes after the previous one (a map's rows, each within one page). For .vram_rect the rows
; follow each other in the source; for .vram_rect_step the source's next row is d bytes after
; a row's end, d a word that the caller pushes before the call and removes after it. Changes
; A, BC, DE and HL. In a window the source is read by POP, two bytes at a time, the stack
; pointer kept aside: interrupts are off and nothing is called.
.vram_rect_step:
	ld	a,b			; one row: no step to take
	dec	a
	jr	z,.vram_rect
	push	hl
	lda	hl,4(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = d
	add	a,#0x80
	ld	a,h
	adc	a,#0
	ld	a,l
	pop	hl
	jr	z,.vr_go
.vr_far_rows:				; beyond ADD SP's reach: the rows one at a time
	push	bc
	push	hl
	push	de			; 0: video RAM, 2: the source, 4: the rows, w; d at 8
	ld	b,#1
	call	.vram_rect
	pop	de			; video RAM a row on
	ld	a,e
	add	a,#32
	ld	e,a
	jr	nc,.vr_far_map
	inc	d
.vr_far_map:
	lda	hl,6(sp)		; the source w + d on
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	bc
	add	hl,bc
	pop	bc
	ld	a,l
	add	a,c
	ld	l,a
	jr	nc,.vr_far_next
	inc	h
.vr_far_next:
	dec	b
	jr	nz,.vr_far_rows
	ret

.vr_window:				; B = the rows left, C = the bytes left of a row begun (or 0)
	ld	a,c
	or	a
	jp	nz,.vr_head
	push	hl
	lda	hl,2+F_W(sp)
	ld	c,(hl)
	lda	hl,2+F_D(sp)
	ld	a,(hl)
	pop	hl
	lda	sp,FRAME(sp)		; a window begins with no frame
	jr	.vr_go

; A window of whole rows: HL = the source, DE = video RAM, B = the rows left, C = w, A = d
; (-128 to 127); the return at SP. All that does not depend on the line comes before the check
; of LY: .vr_jump written, the rows of w in .vr_fits found, the step in video RAM. Only a copy
; that goes on after its first window has a frame, from then to its end (F_W, F_D).
.vr_go:
	or	a
	jr	z,.vr_go0
	di
	push	de
	ld	e,a			; DE = d
	rlca
	sbc	a,a
	ld	d,a
	ld	a,l			; the source less d, which the first ADD SP adds back
	sub	e
	ld	l,a
	ld	a,h
	sbc	a,d
	ld	h,a
	ld	a,e
	pop	de
	ld	(.vr_exit+1),sp
	push	hl
	ld	(.vr_jump+1),a
	ld	a,#ADD_SP_OPCODE
	ld	(.vr_jump),a
	ld	a,#JP_OPCODE
	ld	(.vr_jump+2),a
	ld	a,c
	dec	a
	ld	c,a			; C = w - 1
	add	a,a
	ld	hl,#.vr_entries
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	ld	a,(hl+)
	ld	(.vr_jump+3),a
	ld	a,(hl)
	ld	(.vr_jump+4),a
	jr	.vr_go_set
.vram_rect:
.vr_go0:				; d = 0: the rows jump back with no ADD SP
	di
	ld	(.vr_exit+1),sp
	push	hl
	ld	a,c
	dec	a
	ld	c,a			; C = w - 1
	add	a,a
	ld	hl,#.vr_entries
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	ld	a,(hl+)
	ld	(.vr_jump+1),a
	ld	a,(hl)
	ld	(.vr_jump+2),a
	ld	a,#JP_OPCODE
	ld	(.vr_jump),a
.vr_go_set:				; the source (less d) pushed, C = w - 1
	ld	a,(.ints_on)		; the VBlank interrupt came after the DI: taken first
	or	a
	jr	z,.vr_go_ints		; (A = 0: a NOP at the end)
	ldh	a,(IF)
	rra
	jr	c,.vr_go_irq
	ld	a,#EI_OPCODE
.vr_go_ints:
	ld	(.vr_exit+3),a
	ld	a,c			; L = 8 (w - 1): the rows of w in .vr_fits
	add	a,a
	add	a,a
	add	a,a
	ld	l,a
	ldh	a,(LY)			; the cycles from here: 12
	sub	#144			; 8
	cp	#VBL_LINES		; 8
	jr	nc,.vr_go_line		; 8
.vr_go_count:
	add	a,l			; 4: the rows of w at i
	ld	hl,#.vr_fits		; 12
	add	a,l			; 4
	ld	l,a			; 4
	adc	a,h			; 4
	sub	l			; 4
	ld	h,a			; 4
	ld	a,#31			; 8: C = the step in video RAM
	sub	c			; 4
	ld	c,a			; 4
	ld	a,(hl)			; 8
	cp	b			; 4
	jr	c,.vr_go_some		; 12, or 8 and the 4 of LD
	ld	a,b
.vr_go_some:
	ld	h,a			; 4
	ld	a,b			; 4
	sub	h			; 4
	ld	(.vr_rest),a		; 16
	ld	b,h			; 4
	pop	hl			; 12
	ld	sp,hl			; 8
	ld	h,d			; 4
	ld	l,e			; 4
	jp	.vr_jump		; 16: 188, then the JP's 16 (and the ADD SP's 16),
				; which the last row's step to the next holds
.vr_go_irq:				; a handler first; the rows in the lines' blanks
	inc	c			; or, in this blank, after it
	jr	.vr_go_out
.vr_go_line:				; LY outside the blank, or the display off (LY 0):
	ldh	a,(LCDC)		; then as long a window as a whole blank
	add	a,a
	ld	a,#0
	jr	nc,.vr_go_count
	inc	c			; else a row from its start in the lines' blanks
.vr_go_out:				; C = w
	pop	hl
	ld	a,l
	ld	(.vr_src),a
	ld	a,h
	ld	(.vr_src+1),a		; the source less d
	call	.vr_d
	push	hl			; the frame from now on
	push	bc
	call	.vr_src_on
	jp	.vr_line

; HL = d as .vr_jump holds it (0 without an ADD SP), for the frame of a copy that goes on
; after a window. Changes A.
.vr_d:
	ld	hl,#0
	ld	a,(.vr_jump)
	cp	#ADD_SP_OPCODE
	ret	nz
	ld	a,(.vr_jump+1)
	ld	l,a
	rlca
	sbc	a,a
	ld	h,a
	ret

; HL = the source: .vr_src on by HL. Changes A.
.vr_src_on:
	ld	a,(.vr_src)
	add	a,l
	ld	l,a
	ld	a,(.vr_src+1)
	adc	a,h
	ld	h,a
	ret

; The copies of a row of an odd width: sixteen pairs, entered at the one that leaves the
; row's pairs to go, and the last byte alone; then the step to the next row in video RAM (C
; from one row's end to the next row's start; the row may end at the page's end) and the
; jump back while rows are left (B).
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
.vr_odd_one:
	pop	de			; 12
	ld	a,e			; 4
	ld	(hl+),a			; 8
	dec	sp			; 8: the byte after it is not copied
	ld	a,l
	add	a,c
	ld	l,a
	jr	nc,.vr_odd_next
	inc	h
.vr_odd_next:
	dec	b
	jp	nz,.vr_jump
	jr	.vr_rows_done

; The same for a row of an even width: sixteen pairs.
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	pop	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
.vr_even_end:
	ld	a,l			; 4
	add	a,c			; 4
	ld	l,a			; 4
	jr	nc,.vr_even_next	; 12, or 8 and the 4 of INC
	inc	h
.vr_even_next:
	dec	b			; 4
	jp	nz,.vr_jump		; 16
.vr_rows_done:				; HL = video RAM at the next row
	ld	a,(.vr_rest)
	or	a
	jp	z,.vr_exit
.vr_more:				; the source where the rows ended, on by d
	ld	(.vr_src),sp
	ld	d,h
	ld	e,l
	ld	hl,#.vr_exit+1
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	sp,hl
	ld	a,#32
	sub	c
	ld	c,a			; C = w
	call	.vr_d
	push	hl			; the frame from now on
	push	bc
	call	.vr_src_on
	ld	c,#0
	ld	a,(.vr_rest)
	ld	b,a
.vr_spent:
	call	.ints_restore
	jp	.vr_window

; The constant bytes of .vr_exit.
.vr_init:
	ld	a,#LD_SP_OPCODE
	ld	(.vr_exit),a
	ld	a,#RET_OPCODE
	ld	(.vr_exit+4),a
	ret

; The rest of a row begun in a line's blank (C bytes), in a window of the vertical blank early
; enough to hold it, a byte at a time (40 cycles); then the next row from its start.
.vr_head:
	di
	ldh	a,(LCDC)
	add	a,a
	jr	nc,.vr_head_bytes
	ldh	a,(LY)			; 12
	sub	#144			; 8
	cp	#VBL_LINES		; 8
	jp	nc,.vr_line		; 12
	cp	#HEAD_LINES		; 8
	jp	nc,.vr_spent		; 8
	ld	a,(.ints_on)		; 16
	or	a			; 4
	jr	z,.vr_head_bytes	; 8
	ldh	a,(IF)			; 12
	rra				; 4
	jr	c,.vr_head_irq		; 8: 108
.vr_head_bytes:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	c
	jr	nz,.vr_head_bytes
	call	.vr_row_end
	dec	b
	jp	nz,.vr_spent
	jr	.vr_finish
.vr_head_irq:
	ei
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
	jp	z,.vr_spent		; the vertical blank: its window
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
	jp	z,.vr_spent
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
	jp	nz,.vr_spent
	ld	a,(hl+)
	ld	(de),a
	inc	de
	call	.ints_restore
.vr_line_end:				; the row is done: the next one in the lines' blanks too,
	call	.vr_row_end		; until a check of STAT finds the vertical blank
	dec	b
	jr	z,.vr_finish
	push	hl
	lda	hl,2+F_W(sp)
	ld	c,(hl)
	pop	hl
	di
	jp	.vr_line
.vr_finish:
	lda	sp,FRAME(sp)
	ld	a,(.ints_on)		; interrupts back on if the program had them
	or	a
	ret	z
	ei
	ret

; HL and DE from a row's end to the next row's start (the source by d, video RAM by 32 - w),
; C = 0: no row begun (the frame of .vram_rect 2 further). Changes A; keeps B.
.vr_row_end:
	push	bc
	push	hl			; the frame 6 further
	lda	hl,6+F_W(sp)
	ld	a,#32
	sub	(hl)
	add	a,e
	ld	e,a
	jr	nc,.vr_re_map
	inc	d
.vr_re_map:
	lda	hl,6+F_D(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	bc
	add	hl,bc
	pop	bc
	ld	c,#0
	ret
