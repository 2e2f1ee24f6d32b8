; The string functions that search: for a character, for a string, for the characters of a
; set. Called as C functions, the arguments pushed left to right.

	.module	strsearch
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_strchr, _strrchr, _strstr, _strspn, _strcspn, _strpbrk

; DE = the second argument, HL = the first: the arguments of f(a, b). Changes A.
.ss_args:
	lda	hl,4(sp)		; past this routine's own return address
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret

; strchr(s, c): the address of the first character of s that is c (as a char), or NULL; the
; terminating 0 counts, so strchr(s, 0) is the end of s.
_strchr:
	call	.ss_args		; E = c
.schr_loop:
	ld	a,(hl)
	cp	e
	ret	z
	or	a
	jr	z,.ss_null
	inc	hl
	jr	.schr_loop
.ss_null:
	ld	hl,#0
	ret

; strrchr(s, c): the address of the last such character, or NULL.
_strrchr:
	call	.ss_args
	ld	bc,#0			; the last one found
.srchr_loop:
	ld	a,(hl)
	cp	e
	jr	nz,.srchr_other
	ld	b,h
	ld	c,l
.srchr_other:
	inc	hl
	or	a
	jr	nz,.srchr_loop
	ld	h,b
	ld	l,c
	ret

; strstr(s, t): the address of the first place where t stands in s, or NULL; s itself when t
; is empty.
_strstr:
	call	.ss_args		; DE = t, HL = s
	ld	a,(de)
	or	a
	ret	z
	ld	c,a			; t's first character
.sstr_scan:
	ld	a,(hl)
	or	a
	jr	z,.ss_null
	cp	c
	jr	z,.sstr_try
.sstr_next:
	inc	hl
	jr	.sstr_scan
.sstr_try:
	push	hl
	push	de
.sstr_same:
	inc	hl
	inc	de
	ld	a,(de)
	or	a
	jr	z,.sstr_found
	cp	(hl)
	jr	z,.sstr_same
	pop	de
	pop	hl
	jr	.sstr_next
.sstr_found:
	pop	de
	pop	hl
	ret

; strspn(s, set): the number of s's first characters that are all in set.
_strspn:
	call	.ss_args
	push	hl
.sspn_loop:
	ld	a,(hl)
	or	a
	jr	z,.ss_length
	call	.ss_in_set
	jr	nc,.ss_length
	inc	hl
	jr	.sspn_loop

; strcspn(s, set): the number of s's first characters that are all outside set.
_strcspn:
	call	.ss_args
	push	hl
.scspn_loop:
	ld	a,(hl)
	or	a
	jr	z,.ss_length
	call	.ss_in_set
	jr	c,.ss_length
	inc	hl
	jr	.scspn_loop
; HL = HL less the start pushed.
.ss_length:
	pop	de
	ld	a,l
	sub	e
	ld	l,a
	ld	a,h
	sbc	a,d
	ld	h,a
	ret

; strpbrk(s, set): the address of s's first character that is in set, or NULL.
_strpbrk:
	call	.ss_args
.spbrk_loop:
	ld	a,(hl)
	or	a
	jr	z,.ss_null
	call	.ss_in_set
	ret	c
	inc	hl
	jr	.spbrk_loop

; Carry set when A (not 0) is one of the characters of the string at DE. Keeps DE and HL;
; changes A and BC.
.ss_in_set:
	ld	c,a
	push	de
.ssi_loop:
	ld	a,(de)
	or	a			; the end: carry clear
	jr	z,.ssi_done
	inc	de
	cp	c
	jr	nz,.ssi_loop
	scf
.ssi_done:
	pop	de
	ret
