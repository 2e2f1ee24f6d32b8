; Unsigned division for compiled code: HL = DE / HL, DE = DE % HL. A, BC and the flags may
; change.

	.module	udiv
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.udiv

; HL = DE / HL, DE = DE % HL, unsigned. Dividing by 0 gives the quotient 0 and leaves the
; dividend as the remainder, as .div does. A dividend below the divisor is its own remainder.
; Otherwise the quotient is found one bit a step without restoring: a step that leaves the
; remainder negative adds the divisor back at the next step instead of subtracting it, and
; the carry of each step is the quotient bit. Divisors up to 128 keep the remainder in A.
.udiv_less:
	ld	hl,#0
	ret
.udiv:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	jr	c,.udiv_less
	ld	a,h
	or	a
	jp	nz,.udiv_wide
	or	l
	ret	z
	cp	#129
	jp	nc,.udiv_mid
	ld	b,a			; B = divisor, C = its negation
	cpl
	inc	a
	ld	c,a
	ld	a,d
	cp	b
	jr	c,.udiv_low		; the quotient fits in a byte
	ld	h,e
	ld	l,d
	xor	a
	call	.udiv_byte		; L = high byte of the quotient, E = remainder so far
	ld	a,h
	ld	h,l
	ld	l,a
	ld	a,e
	jr	.udiv_byte
.udiv_low:				; the remainder starts as the high byte
	ld	h,#0
	ld	l,e
; Eight steps for the byte L with the remainder A below the divisor B (C = -B): L = the
; quotient byte, DE = the remainder.
.udiv_byte:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn2
.udiv_bp2:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn3
.udiv_bp3:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn4
.udiv_bp4:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn5
.udiv_bp5:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn6
.udiv_bp6:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn7
.udiv_bp7:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn8
.udiv_bp8:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bnend
.udiv_bpend:
	rl	l
	ld	e,a
	ld	d,#0
	ret
.udiv_bn2:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp3
.udiv_bn3:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp4
.udiv_bn4:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp5
.udiv_bn5:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp6
.udiv_bn6:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp7
.udiv_bn7:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp8
.udiv_bn8:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bpend
.udiv_bnend:
	rl	l
	add	a,b
	ld	e,a
	ld	d,#0
	ret

.udiv_one:				; n >= d >= 32768
	ld	a,e
	sub	l
	ld	e,a
	ld	a,d
	sbc	a,h
	ld	d,a
	ld	hl,#1
	ret

; A divisor of 129 to 255: the high byte of the quotient is 0 or 1.
.udiv_mid:
	ld	b,#0
	ld	c,a
	ld	a,d
	sub	c
	jr	c,.udiv_wlow
	ld	l,a
	call	.udiv_wsteps
	inc	h
	ret

; A divisor of 256 or more: the quotient fits in a byte, and from 32768 on it is 1.
.udiv_wide:
	bit	7,h
	jr	nz,.udiv_one
	ld	b,h
	ld	c,l			; BC = divisor
.udiv_wlow:
	ld	l,d			; the remainder starts as the high byte
; Eight steps for the byte E with the remainder L below the divisor BC: HL = the quotient
; byte, DE = the remainder.
.udiv_wsteps:
	ld	h,e
	xor	a
	sub	c
	ld	e,a
	sbc	a,a
	sub	b
	ld	d,a			; DE = -divisor
	ld	a,h
	ld	h,#0
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn2
.udiv_wp2:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn3
.udiv_wp3:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn4
.udiv_wp4:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn5
.udiv_wp5:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn6
.udiv_wp6:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn7
.udiv_wp7:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn8
.udiv_wp8:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wnend
.udiv_wpend:
	rla
	ld	d,h
	ld	e,l
	ld	l,a
	ld	h,#0
	ret
.udiv_wn2:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp3
.udiv_wn3:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp4
.udiv_wn4:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp5
.udiv_wn5:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp6
.udiv_wn6:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp7
.udiv_wn7:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp8
.udiv_wn8:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wpend
.udiv_wnend:
	rla
	add	hl,bc
	ld	d,h
	ld	e,l
	ld	l,a
	ld	h,#0
	ret
