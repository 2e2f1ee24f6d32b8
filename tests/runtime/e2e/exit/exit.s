; wait_vbl() returns at the start of vertical blank (LY = 144), delay() returns, and exit()
; called two calls deep ends the program with its value, as a return from main would.
	.module	exit
	.area	_CODE
	.globl	_main, _printf, _wait_vbl, _delay, _exit

_main:
	xor	a
	call	_wait_vbl
	ldh	a,(0x44)
	ld	l,a
	ld	h,#0
	ld	de,#format
	push	de
	push	hl
	ld	a,#2
	call	_printf
	lda	sp,4(sp)
	ld	hl,#0
	push	hl
	ld	a,#1
	call	_delay
	ld	hl,#3
	push	hl
	ld	a,#1
	call	_delay
	lda	sp,4(sp)
	call	deeper
	ld	hl,#1			; never reached
	ret

deeper:
	ld	hl,#0x5555
	push	hl
	call	deepest
	ret
deepest:
	ld	hl,#0x0107
	push	hl
	ld	a,#1
	call	_exit
	ld	hl,#2			; never reached
	ret

	.area	_DATA
format:	.asciz	"ly %u\nexit\n"
