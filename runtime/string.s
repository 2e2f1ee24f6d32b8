; Memory and string functions, called as C functions: the arguments are pushed left to
; right, so the last one lies just above the return address.

	.module	string
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_memset, _memcpy, _memmove, _strlen, _strcpy, _strcmp, .fill_fast, .copy_fast

; memset(p, c, n): n bytes from p set to c; returns p. Eight bytes a round (.fill_fast).
_memset:
	lda	hl,2(sp)
	ld	c,(hl)
	inc	hl
	ld	b,(hl)			; BC = n
	inc	hl
	ld	e,(hl)			; E = c
	inc	hl
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = p
	push	hl
	ld	a,e
	call	.fill_fast
	pop	hl
	ret

; memcpy(d, s, n) and memmove(d, s, n): n bytes from s to d; returns d. Overlapping blocks
; are copied as memmove must, so the bytes arrive as they were before the copy: upwards
; (.copy_fast) unless d lies above s, then from the end down. Sixteen bytes a round either way.
_memcpy:
_memmove:
	lda	hl,2(sp)
	ld	c,(hl)
	inc	hl
	ld	b,(hl)			; BC = n
	inc	hl
	ld	e,(hl)
	inc	hl
	ld	d,(hl)			; DE = s
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = d
	push	hl
	ld	a,e			; d above s: from the end down
	sub	l
	ld	a,d
	sbc	a,h
	jr	c,.mc_down
	call	.copy_fast
	pop	hl
	ret
.mc_down:
	ld	a,b
	or	c
	jr	z,.mc_done
	dec	bc			; both at their last byte: + n - 1
	add	hl,bc
	push	hl
	ld	h,d
	ld	l,e
	add	hl,bc
	ld	d,h
	ld	e,l
	pop	hl
	inc	bc
	ld	a,c			; the bytes before the first whole round
	and	#15
	jr	z,.mc_rounds
.mc_odd:
	push	af
	ld	a,(de)
	dec	de
	ld	(hl-),a
	pop	af
	dec	a
	jr	nz,.mc_odd
.mc_rounds:
	ld	a,c			; BC = rounds of sixteen
	srl	b
	rra
	srl	b
	rra
	srl	b
	rra
	srl	b
	rra
	ld	c,a
	or	b
	jr	z,.mc_done
	inc	b			; C rounds, then 256 for each further step of B
	inc	c
	jr	.mc_next
.mc_sixteen:
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
	ld	a,(de)
	dec	de
	ld	(hl-),a
.mc_next:
	dec	c
	jr	nz,.mc_sixteen
	dec	b
	jr	nz,.mc_sixteen
.mc_done:
	pop	hl
	ret

; strlen(s): the number of bytes before the terminating 0, looked at two at a time: the
; address of the 0 less s.
_strlen:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	c,a
	ld	b,h			; BC = s
.sl_loop:
	ld	a,(hl+)
	or	a
	jr	z,.sl_end
	ld	a,(hl+)
	or	a
	jr	nz,.sl_loop
.sl_end:
	dec	hl
	ld	a,l
	sub	c
	ld	l,a
	ld	a,h
	sbc	a,b
	ld	h,a
	ret

; strcpy(d, s): copies s with its terminating 0 to d; returns d.
_strcpy:
	lda	hl,2(sp)
	ld	a,(hl+)			; DE = s
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	ld	a,(hl+)			; HL = d
	ld	h,(hl)
	ld	l,a
	push	hl
.sc_loop:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	or	a
	jr	nz,.sc_loop
	pop	hl
	ret

; strcmp(a, b): 0 when equal, else the difference of the first differing bytes as unsigned
; chars: negative when a sorts first.
_strcmp:
	lda	hl,2(sp)
	ld	a,(hl+)			; DE = b
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	ld	a,(hl+)			; HL = a
	ld	h,(hl)
	ld	l,a
.scmp_loop:
	ld	a,(de)
	ld	b,a
	ld	a,(hl+)
	cp	b
	jr	nz,.scmp_diff
	inc	de
	or	a
	jr	nz,.scmp_loop
	ld	hl,#0
	ret
.scmp_diff:
	sub	b			; HL = a - b, both 0-255
	ld	l,a
	sbc	a,a
	ld	h,a
	ret
