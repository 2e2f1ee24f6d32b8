; The recursive Fibonacci of fib.c written by hand: n and the result in HL.
	.module	fib
	.globl	_main, _display_off

	.area	_CODE
_main:
	call	_display_off
	ld	hl,#20
	jr	fib

; HL = fib(HL).
fib:
	bit	7,h
	ret	nz			; n < 2: n itself
	ld	a,h
	or	a
	jr	nz,recurse
	ld	a,l
	cp	#2
	ret	c
recurse:
	push	hl
	dec	hl
	call	fib
	pop	de
	push	hl			; fib(n - 1)
	ld	h,d
	ld	l,e
	dec	hl
	dec	hl
	call	fib
	pop	de
	add	hl,de
	ret
