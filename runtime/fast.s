; The fast fills and copies (sixteen bytes a round) for memory that may be written at any
; time, which the start-up and the copies to video RAM with the display off use.

	.module	fast
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.fill_fast, .copy_fast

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
