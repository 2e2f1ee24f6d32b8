; The multiplications and divisions of muldiv.c written by hand: the run-time's .mul and .div,
; one .div giving both the quotient and the remainder; i, j and the sum kept in memory.
	.module	muldiv
	.globl	_main, _display_off, .mul, .div

	.area	_BSS
i:	.ds	2
j:	.ds	2
sum:	.ds	2

	.area	_CODE
_main:
	call	_display_off
	ld	hl,#-300
	ld	a,l
	ld	(i),a
	ld	a,h
	ld	(i+1),a
	xor	a
	ld	(sum),a
	ld	(sum+1),a
next_i:
	ld	hl,#1
next_j:
	ld	a,l
	ld	(j),a
	ld	a,h
	ld	(j+1),a
	ld	a,(i)
	ld	e,a
	ld	a,(i+1)
	ld	d,a
	call	.mul			; HL = i * j
	call	add_sum
	ld	a,(i)
	ld	e,a
	ld	a,(i+1)
	ld	d,a
	ld	a,(j)
	ld	l,a
	ld	a,(j+1)
	ld	h,a
	call	.div			; HL = i / j, DE = i % j
	add	hl,de
	call	add_sum
	ld	a,(j)			; j += 7 while j < 100 (j stays below 256)
	add	a,#7
	ld	l,a
	ld	h,#0
	cp	#100
	jr	c,next_j
	ld	a,(i)			; i += 7 while i < 300
	add	a,#7
	ld	(i),a
	ld	l,a
	ld	a,(i+1)
	adc	a,#0
	ld	(i+1),a
	xor	#0x80			; signed i < 300: (i ^ 0x8000) < 0x812C
	ld	h,a
	ld	a,l
	sub	#0x2C
	ld	a,h
	sbc	a,#0x81
	jr	c,next_i
	ld	a,(sum)
	ld	l,a
	ld	a,(sum+1)
	ld	h,a
	ret

; sum += HL
add_sum:
	ld	a,(sum)
	add	a,l
	ld	(sum),a
	ld	a,(sum+1)
	adc	a,h
	ld	(sum+1),a
	ret
