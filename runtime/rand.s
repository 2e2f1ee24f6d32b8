; Random numbers: rand() and srand(seed), a 16-bit xorshift (shifts 7, 9 and 8) that runs
; through every value but 0 once before it repeats.

	.module	rand
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_rand, _srand

	.area	_BSS
.seed:	.ds	2		; 0 until srand: taken as srand(1), as C wants

	.area	_CODE

; rand(): the next number, 0 to 32767 (RAND_MAX).
_rand:
	ld	a,(.seed)
	ld	l,a
	ld	a,(.seed+1)
	ld	h,a
	or	l
	jr	nz,.rand_step
	inc	l
.rand_step:
	ld	a,h			; x ^= x << 7 (through x >> 1 into the high byte)
	rra
	ld	a,l
	rra
	xor	h
	ld	h,a
	ld	a,l			; x ^= x >> 9
	rra
	ld	a,h
	rra
	xor	l
	ld	l,a
	xor	h			; x ^= x << 8
	ld	h,a
	ld	a,l
	ld	(.seed),a
	ld	a,h
	ld	(.seed+1),a
	and	#0x7F
	ld	h,a
	ret

; srand(seed): the sequence that follows seed; srand(0) gives that of srand(1).
_srand:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	(.seed),a
	ld	a,(hl)
	ld	(.seed+1),a
	ret
