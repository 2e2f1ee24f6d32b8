; Memory and string functions, called as C functions: the arguments are pushed left to
; right, so the last one lies just above the return address.

	.module	string
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_memset, _memcpy, _strlen, _strcpy, _strcmp

; Loads BC with the count n, a word at HL; HL moves past it. Returns Z when n is 0; otherwise
; B counts rounds of C bytes (C = 0 meaning 256), ready for a two-level loop.
.count:
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl+)
	ld	b,a
	or	c
	ret	z
	ld	a,c
	or	a
	jr	z,.count_even
	inc	b
.count_even:
	or	#1			; not Z
	ret

; memset(p, c, n): n bytes from p set to c; returns p.
_memset:
	lda	hl,2(sp)
	call	.count
	push	af
	ld	a,(hl+)			; c
	ld	e,a
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = p
	pop	af
	push	hl
	jr	z,.ms_done
	ld	a,e
.ms_loop:
	ld	(hl+),a
	dec	c
	jr	nz,.ms_loop
	dec	b
	jr	nz,.ms_loop
.ms_done:
	pop	hl
	ret

; memcpy(d, s, n): n bytes from s to d; returns d. Overlapping blocks are copied as memmove
; would, so the bytes arrive as they were before the copy.
_memcpy:
	lda	hl,2(sp)
	call	.count
	push	af
	ld	a,(hl+)			; DE = s
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	ld	a,(hl+)			; HL = d
	ld	h,(hl)
	ld	l,a
	pop	af
	push	hl
	jr	z,.mc_done
	ld	a,h			; d above s: copy from the end down
	cp	d
	jr	c,.mc_up
	jr	nz,.mc_down
	ld	a,l
	cp	e
	jr	c,.mc_up
	jr	nz,.mc_down
	jr	.mc_done		; d = s: nothing to move
.mc_up:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	dec	c
	jr	nz,.mc_up
	dec	b
	jr	nz,.mc_up
.mc_done:
	pop	hl
	ret
.mc_down:
	push	bc			; point both at their last byte: + n - 1
	push	hl
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	c,a
	ld	b,(hl)
	dec	bc
	pop	hl
	add	hl,bc
	push	hl
	ld	h,d
	ld	l,e
	add	hl,bc
	ld	d,h
	ld	e,l
	pop	hl
	pop	bc			; B, C as .count made them
.mc_down_loop:
	ld	a,(de)
	dec	de
	ld	(hl-),a
	dec	c
	jr	nz,.mc_down_loop
	dec	b
	jr	nz,.mc_down_loop
	pop	hl
	ret

; strlen(s): the number of bytes before the terminating 0.
_strlen:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	bc,#0
.sl_loop:
	ld	a,(hl+)
	or	a
	jr	z,.sl_done
	inc	bc
	jr	.sl_loop
.sl_done:
	ld	h,b
	ld	l,c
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
