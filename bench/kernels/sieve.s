; The sieve of sieve.c written by hand: the same loops, a pointer in place of each index.
	.module	sieve
	.globl	_main, _display_off

	.area	_BSS
flags:	.ds	4096
count:	.ds	2

	.area	_CODE
_main:
	call	_display_off
	ld	a,#10
main_round:
	push	af
	call	sieve
	pop	af
	dec	a
	jr	nz,main_round
	ret

; HL = the primes below 4096; flags[i] stays 1 for each of them.
sieve:
	ld	hl,#flags
	ld	a,#1
	ld	bc,#0x1000		; C counts 256 a page, B the 16 pages
fill:
	ld	(hl+),a
	dec	c
	jr	nz,fill
	dec	b
	jr	nz,fill
	xor	a
	ld	(count),a
	ld	(count+1),a
	ld	bc,#2			; BC = i
	ld	de,#flags+4096		; DE = the end, for the marking loop
next_i:
	ld	hl,#flags
	add	hl,bc
	ld	a,(hl)
	or	a
	jr	z,not_prime
	push	hl
	ld	hl,#count
	inc	(hl)
	jr	nz,counted
	inc	hl
	inc	(hl)
counted:
	pop	hl
	add	hl,bc			; HL = flags + i + i
	jr	check
mark:
	ld	(hl),#0
	add	hl,bc
check:
	ld	a,h
	cp	d
	jr	c,mark
	jr	nz,not_prime
	ld	a,l
	cp	e
	jr	c,mark
not_prime:
	inc	bc
	ld	a,b
	cp	#0x10
	jr	c,next_i
	ld	a,(count)
	ld	l,a
	ld	a,(count+1)
	ld	h,a
	ret
