; Memory and string functions bounded by a count, and strcat: called as C functions, the
; arguments pushed left to right, so the count lies just above the return address.

	.module	strlimit
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_memcmp, _memchr, _strncmp, _strncpy, _strcat, _strncat, .fill_fast

; BC = the count, DE = the second argument, HL = the first: the arguments of f(a, b, n).
; Changes A.
.sl_args:
	lda	hl,4(sp)		; past this routine's own return address
	ld	c,(hl)
	inc	hl
	ld	b,(hl)
	inc	hl
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret

; memcmp(a, b, n): 0 when the n bytes are equal, else the difference of the first bytes that
; differ, as unsigned chars (negative when a's is smaller).
_memcmp:
	call	.sl_args
.mcmp_loop:
	ld	a,b
	or	c
	jr	z,.sl_equal
	ld	a,(de)
	cp	(hl)
	jr	nz,.sl_differ
	inc	de
	inc	hl
	dec	bc
	jr	.mcmp_loop

; strncmp(a, b, n): as strcmp, over at most n characters.
_strncmp:
	call	.sl_args
.sncmp_loop:
	ld	a,b
	or	c
	jr	z,.sl_equal
	ld	a,(de)
	cp	(hl)
	jr	nz,.sl_differ
	or	a
	jr	z,.sl_equal		; both ended
	inc	de
	inc	hl
	dec	bc
	jr	.sncmp_loop
.sl_equal:
	ld	hl,#0
	ret
; A = b's byte, HL at a's: HL = a's - b's, from -255 to 255.
.sl_differ:
	ld	b,a
	ld	a,(hl)
	sub	b
	ld	l,a
	sbc	a,a
	ld	h,a
	ret

; memchr(p, c, n): the address of the first of the n bytes from p that equals c as an
; unsigned char, or NULL.
_memchr:
	call	.sl_args		; E = c, HL = p
.mchr_loop:
	ld	a,b
	or	c
	jr	z,.sl_null
	ld	a,e
	cp	(hl)
	ret	z
	inc	hl
	dec	bc
	jr	.mchr_loop
.sl_null:
	ld	hl,#0
	ret

; strncpy(d, s, n): n bytes to d: s's characters up to its 0, the rest 0 (so without a
; terminating 0 when s has n characters or more); returns d.
_strncpy:
	call	.sl_args
	push	hl
.sncpy_loop:
	ld	a,b
	or	c
	jr	z,.sl_done
	ld	a,(de)
	ld	(hl+),a
	dec	bc
	inc	de
	or	a
	jr	nz,.sncpy_loop
	call	.fill_fast		; A = 0: the rest of the n bytes
.sl_done:
	pop	hl
	ret

; strcat(d, s): s with its 0 after d's characters; returns d.
_strcat:
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)			; DE = s
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = d
	push	hl
	call	.sl_end
.scat_loop:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	or	a
	jr	nz,.scat_loop
	pop	hl
	ret

; strncat(d, s, n): at most n characters of s after d's, then a 0; returns d.
_strncat:
	call	.sl_args
	push	hl
	call	.sl_end
.sncat_loop:
	ld	a,b
	or	c
	jr	z,.sncat_end
	ld	a,(de)
	ld	(hl+),a
	or	a
	jr	z,.sl_done
	inc	de
	dec	bc
	jr	.sncat_loop
.sncat_end:
	ld	(hl),#0
	pop	hl
	ret

; HL = the address of the 0 that ends the string at HL. Changes A.
.sl_end:
	ld	a,(hl+)
	or	a
	jr	nz,.sl_end
	dec	hl
	ret
