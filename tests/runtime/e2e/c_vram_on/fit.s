; in_blank(f): syncs to the start of a vertical blank (LY turning 144), calls f at once and
; returns 1 when f returned before that blank ended, else 0. f takes no arguments.
	.module	fit
	.area	_CODE
	.globl	_in_blank

_in_blank:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
.wait_143:
	ldh	a,(0x44)
	cp	#143
	jr	nz,.wait_143
.wait_144:
	ldh	a,(0x44)
	cp	#144
	jr	nz,.wait_144
	ldh	(0x04),a		; DIV from 0: it counts 256 cycles a step
	call	.call_hl
	ld	hl,#0
	ldh	a,(0x41)		; still the blank: mode 1, and less than one blank's time
	and	#3
	cp	#1
	ret	nz
	ldh	a,(0x04)
	cp	#4560/256+1
	ret	nc
	inc	l
	ret
.call_hl:
	jp	(hl)
