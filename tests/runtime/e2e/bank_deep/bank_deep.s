; Calls across banks that never return fill the bank stack: the program stops with a message
; on the screen and no exit record (the run times out), after the depth the stack holds, and
; with the sprite table's copy below the bank stack and the stack above it untouched.
	.module	bank_deep
	.area	_CODE
	.globl	_main, _printf, .bank_call, _shadow_oam, _stack

	.area	_BSS
depth:	.ds	2

	.area	_CODE
; Into bank 1 and bank 2 in turn: a call into the bank already mapped would take no frame.
t_down:	ld	de,#1
	ld	hl,#f_down
	jp	.bank_call
t_down2:
	ld	de,#2
	ld	hl,#f_down
	jp	.bank_call

_main:
	ld	hl,#_shadow_oam+159	; marks at the end of the sprite table's copy
	ld	(hl),#0x5A
	ld	hl,#_stack		; and at the bottom of the stack's region
	ld	(hl),#0xA5
	ld	hl,#start_text
	push	hl
	ld	a,#1
	call	_printf
	pop	hl
	ld	a,#0
	call	t_down
	ld	hl,#0			; never reached
	ret

; Shows the depth and both marks.
show:
	ld	hl,#depth_text
	push	hl
	ld	a,(depth)
	ld	l,a
	ld	h,#0
	push	hl
	ld	a,(_shadow_oam+159)
	ld	l,a
	ld	a,(_stack)
	ld	h,a
	push	hl
	ld	a,#3
	call	_printf
	lda	sp,6(sp)
	ret

	.area	_DATA
start_text:	.asciz	"deep\n"
depth_text:	.asciz	"%d %x\n"

	.area	_FAR (ABS)
	.org	0x4000
f_down:
	ld	hl,#depth
	inc	(hl)
	ld	a,(hl)
	and	#7
	call	z,show		; every eight calls
	ld	a,(depth)
	rra
	jr	c,.fd_odd
	call	t_down
	ret
.fd_odd:
	call	t_down2
	ret
