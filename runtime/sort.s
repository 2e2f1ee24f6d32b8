; qsort and bsearch, called as C functions; the comparison is a C function too, called with
; two element addresses. Their state lies in _BSS, so a comparison must not sort or search
; itself, nor an interrupt handler while the program does.

	.module	sort
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_qsort, _bsearch, .mul

	.area	_BSS
.so_base:	.ds	2
.so_size:	.ds	2		; of an element
.so_compare:	.ds	2		; the function
.so_end:	.ds	2		; past the last element
.so_gap:	.ds	2		; in elements; for bsearch the elements left
.so_n:	.ds	2
.so_next_gap:	.ds	2		; in .so_gaps
.so_step:	.ds	2		; the gap in bytes
.so_low:	.ds	2		; the first element that has one a gap before it
.so_i:	.ds	2
.so_j:	.ds	2
.so_key:	.ds	2

	.area	_CODE
; qsort(base, n, size, compare): the n elements of size bytes from base in the order that
; compare(a, b) gives (negative when *a goes first, 0 when either may, positive when *b
; goes first). Shell's sort over the gaps of .so_gaps below n: no memory besides this
; module's, and elements that compare equal may change places, as C allows.
_qsort:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	(.so_compare),a
	ld	a,(hl+)
	ld	(.so_compare+1),a
	ld	a,(hl+)
	ld	(.so_size),a
	ld	a,(hl+)
	ld	(.so_size+1),a
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a			; DE = n
	ld	a,(hl+)
	ld	(.so_base),a
	ld	a,(hl)
	ld	(.so_base+1),a
	ld	(.so_n),de
	ld	hl,(.so_size)
	call	.mul			; HL = n * size
	ld	de,(.so_base)
	add	hl,de
	ld	(.so_end),hl
	ld	hl,#.so_gaps
	ld	(.so_next_gap),hl
.qs_round:				; the next gap below n, down to 1
	ld	hl,(.so_next_gap)
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	ld	(.so_next_gap),hl
	ld	a,d
	or	e
	ret	z
	ld	hl,(.so_n)
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	jr	nc,.qs_round
	ld	hl,(.so_size)
	call	.mul
	ld	(.so_step),hl
	ld	de,(.so_base)
	add	hl,de
	ld	(.so_low),hl
	ld	(.so_i),hl
.qs_each:				; element i into its place among those a gap apart before it
	ld	hl,(.so_i)
	ld	de,(.so_end)
	ld	a,l
	sub	e
	ld	a,h
	sbc	a,d
	jr	nc,.qs_round
	ld	(.so_j),hl
.qs_sink:
	ld	hl,(.so_j)		; j at or past low: the element a gap before it exists
	ld	de,(.so_low)
	ld	a,l
	sub	e
	ld	a,h
	sbc	a,d
	jr	c,.qs_next
	ld	de,(.so_step)		; HL = j - step
	ld	a,l
	sub	e
	ld	l,a
	ld	a,h
	sbc	a,d
	ld	h,a
	push	hl
	ld	de,(.so_j)
	push	de
	call	.so_call		; compare(j - step, j)
	pop	de
	pop	de
	bit	7,h			; in order unless it is positive
	jr	nz,.qs_next
	ld	a,h
	or	l
	jr	z,.qs_next
	ld	hl,(.so_j)
	push	de
	call	.so_swap		; DE = j - step, HL = j
	pop	hl
	ld	(.so_j),hl
	jr	.qs_sink
.qs_next:
	ld	hl,(.so_i)
	ld	de,(.so_size)
	add	hl,de
	ld	(.so_i),hl
	jp	.qs_each

; The comparison of the two addresses pushed before the call: HL = its result.
.so_call:
	ld	hl,(.so_compare)
	ld	a,#2
	jp	(hl)

; Exchanges the elements at DE and HL. Changes A, BC, DE and HL.
.so_swap:
	ld	bc,(.so_size)
	inc	b
	inc	c
	jr	.sw_next
.sw_byte:
	ld	a,(de)
	push	af
	ld	a,(hl)
	ld	(de),a
	pop	af
	ld	(hl+),a
	inc	de
.sw_next:
	dec	c
	jr	nz,.sw_byte
	dec	b
	jr	nz,.sw_byte
	ret

; bsearch(key, base, n, size, compare): the address of an element of the n sorted ones from
; base for which compare(key, element) is 0, or NULL.
_bsearch:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	(.so_compare),a
	ld	a,(hl+)
	ld	(.so_compare+1),a
	ld	a,(hl+)
	ld	(.so_size),a
	ld	a,(hl+)
	ld	(.so_size+1),a
	ld	a,(hl+)
	ld	(.so_gap),a		; the elements left
	ld	a,(hl+)
	ld	(.so_gap+1),a
	ld	a,(hl+)
	ld	(.so_base),a		; the first of them
	ld	a,(hl+)
	ld	(.so_base+1),a
	ld	a,(hl+)
	ld	(.so_key),a
	ld	a,(hl)
	ld	(.so_key+1),a
.bs_look:
	ld	hl,(.so_gap)
	ld	a,h
	or	l
	ret	z			; none left: HL = NULL
	srl	h			; the middle one: base + n / 2 * size
	rr	l
	ld	(.so_i),hl
	ld	de,(.so_size)
	call	.mul
	ld	de,(.so_base)
	add	hl,de
	ld	(.so_j),hl
	ld	de,(.so_key)
	push	de
	push	hl
	call	.so_call
	pop	de
	pop	de
	ld	a,h
	or	l
	jr	z,.bs_found
	bit	7,h
	ld	hl,(.so_i)
	jr	nz,.bs_before
	ld	de,(.so_j)		; after the middle: n - n / 2 - 1 from middle + 1
	ld	a,(.so_size)
	add	a,e
	ld	e,a
	ld	a,(.so_size+1)
	adc	a,d
	ld	d,a
	ld	(.so_base),de
	ld	de,(.so_gap)
	ld	a,e
	sub	l
	ld	e,a
	ld	a,d
	sbc	a,h
	ld	d,a
	dec	de
	ld	(.so_gap),de
	jp	.bs_look
.bs_before:				; before it: n / 2 from base
	ld	(.so_gap),hl
	jp	.bs_look
.bs_found:
	ld	hl,(.so_j)
	ret

	.area	_DATA
; Shell's sort's gaps, largest first (Ciura's, then each about 2.25 times the one before).
.so_gaps:
	.dw	40412, 17961, 7983, 3548, 1577, 701, 301, 132, 57, 23, 10, 4, 1, 0
