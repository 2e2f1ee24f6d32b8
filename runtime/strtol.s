; Numbers read from text: strtol strtoul atoi atol, called as C functions. One reader does
; them all: white space, a sign, the base's prefix, then digits into 32 bits, noting when the
; value grows past them.

	.module	strtol
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_strtol, _strtoul, _atoi, _atol, .lminus, .lget

	.area	_BSS
.st_value:	.ds	4		; the digits read, low byte first
.st_base:	.ds	1
.st_negative:	.ds	1		; a '-' before the digits
.st_over:	.ds	1		; the digits did not fit 32 bits
.st_any:	.ds	1		; at least one digit

	.area	_CODE
; atoi(s), atol(s): strtol(s, NULL, 10), as an int (its low 16 bits) or a long.
_atoi:
_atol:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	a,#10
	call	.st_read
	jr	.st_signed

; strtol(s, end, base): the long that s begins with, after white space: an optional sign,
; then digits of the base (2-36; letters are 10-35, in either case), or with base 0 a number
; as C writes it (0x... hexadecimal, 0... octal, else decimal); base 16 also takes the 0x.
; A value beyond the range gives LONG_MAX or LONG_MIN. *end (unless end is NULL) is where the
; digits end, or s when there are none (the result is then 0); another base reads nothing.
_strtol:
	call	.st_args
	ret	c
.st_signed:
	ld	a,(.st_over)
	or	a
	jr	nz,.st_limit
	ld	a,(.st_negative)
	or	a
	jr	nz,.st_minus
	ld	a,(.st_value+3)
	bit	7,a
	jr	nz,.st_limit		; past LONG_MAX
	jr	.st_result
.st_minus:
	ld	hl,#.st_value+3		; up to 0x80000000 in magnitude
	bit	7,(hl)
	jr	z,.st_negated
	ld	a,(hl-)
	and	#0x7F
	or	(hl)
	dec	hl
	or	(hl)
	dec	hl
	or	(hl)
	jr	nz,.st_limit
.st_negated:
	call	.st_result
	jp	.lminus
.st_limit:				; LONG_MAX, or LONG_MIN for a '-'
	ld	a,(.st_negative)
	rra
	sbc	a,a			; FF for '-'
	cpl
	ld	l,a
	ld	h,a
	ld	e,a
	xor	#0x80
	ld	d,a
	ret

; strtoul(s, end, base): the same for an unsigned long: beyond 32 bits it gives ULONG_MAX; a
; '-' negates the value, as C has it.
_strtoul:
	call	.st_args
	ret	c
	ld	a,(.st_over)
	or	a
	jr	nz,.st_max
	ld	a,(.st_negative)
	or	a
	jr	z,.st_result
	jr	.st_negated
.st_max:
	ld	hl,#0xFFFF
	ld	d,h
	ld	e,l
	ret

; DE:HL = the value read.
.st_result:
	ld	hl,#.st_value
	jp	.lget

; The arguments of strtol and strtoul: s read in the base, the end stored. Carry set (and
; DE:HL = 0, *end = s) for a base that is not 0 or 2-36.
.st_args:
	lda	hl,4(sp)		; base
	ld	a,(hl+)
	ld	b,(hl)
	inc	b
	dec	b
	jr	nz,.sta_bad
	cp	#1
	jr	z,.sta_bad
	cp	#37
	jr	nc,.sta_bad
	lda	hl,8(sp)		; s
	ld	c,a
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	a,c
	call	.st_read
	jr	.sta_end
.sta_bad:
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	d,(hl)
	ld	e,a
	scf
.sta_end:
	push	af			; the carry
	lda	hl,8(sp)		; end
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	jr	z,.sta_no_end
	ld	(hl),e
	inc	hl
	ld	(hl),d
.sta_no_end:
	pop	af
	ld	hl,#0
	ld	d,h
	ld	e,l
	ret

; Reads the number at HL in the base A (0: as C writes it) into .st_value, .st_negative,
; .st_over; DE = where its digits end, or HL when it has none.
.st_read:
	ld	(.st_base),a
	push	hl
	xor	a
	ld	(.st_value),a
	ld	(.st_value+1),a
	ld	(.st_value+2),a
	ld	(.st_value+3),a
	ld	(.st_negative),a
	ld	(.st_over),a
	ld	(.st_any),a
.str_space:				; ' ' and \t \n \v \f \r
	ld	a,(hl)
	cp	#' '
	jr	z,.str_skip
	sub	#9
	cp	#5
	jr	nc,.str_sign
.str_skip:
	inc	hl
	jr	.str_space
.str_sign:
	ld	a,(hl)
	cp	#'+'
	jr	z,.str_signed
	cp	#'-'
	jr	nz,.str_base
	ld	(.st_negative),a
.str_signed:
	inc	hl
.str_base:
	ld	a,(.st_base)
	or	a
	jr	z,.str_c_base
	cp	#16
	call	z,.st_prefix
	jr	.str_digits
.str_c_base:
	ld	a,(hl)
	cp	#'0'
	ld	a,#10
	jr	nz,.str_set_base
	call	.st_prefix
	ld	a,#16
	jr	c,.str_set_base
	ld	a,#8
.str_set_base:
	ld	(.st_base),a
.str_digits:
	ld	a,(.st_base)
	ld	c,a
.str_digit:
	ld	a,(hl)
	call	.st_digit
	cp	c
	jr	nc,.str_end
	ld	b,a
	push	hl
	call	.st_times_add
	pop	hl
	inc	hl
	ld	a,#1
	ld	(.st_any),a
	jr	.str_digit
.str_end:
	pop	de			; s
	ld	a,(.st_any)
	or	a
	ret	z
	ld	d,h
	ld	e,l
	ret

; Past a 0x (or 0X) at HL that a hexadecimal digit follows: carry set. Changes A.
.st_prefix:
	ld	a,(hl)
	cp	#'0'
	jr	nz,.stp_none
	inc	hl
	ld	a,(hl)
	or	#0x20
	cp	#'x'
	jr	nz,.stp_back
	inc	hl
	ld	a,(hl)
	call	.st_digit
	cp	#16
	ret	c
	dec	hl
.stp_back:
	dec	hl
.stp_none:
	and	a
	ret

; A = the value of the digit A (0-9, then a-z or A-Z for 10-35), 36 or more for any other
; character.
.st_digit:
	cp	#'9'+1
	jr	nc,.std_letter
	sub	#'0'
	ret	nc
	ld	a,#0xFF
	ret
.std_letter:
	or	#0x20
	sub	#'a'
	jr	c,.std_none
	add	a,#10
	ret
.std_none:
	ld	a,#0xFF
	ret

; .st_value = .st_value * C + B; a carry past 32 bits sets .st_over. Keeps C.
.st_times_add:
	ld	a,c
	cp	#10
	jr	nz,.stt_any
	push	bc			; decimal, the most common: (v * 4 + v) * 2 in DE:HL
	ld	hl,(.st_value)
	ld	de,(.st_value+2)
	push	de
	push	hl
	call	.stt_double
	call	.stt_double
	pop	bc
	add	hl,bc
	pop	bc
	ld	a,e
	adc	a,c
	ld	e,a
	ld	a,d
	adc	a,b
	ld	d,a
	call	c,.stt_over
	call	.stt_double
	pop	bc
	ld	a,l			; + the digit
	add	a,b
	ld	l,a
	jr	nc,.stt_store
	inc	h
	jr	nz,.stt_store
	inc	de
	ld	a,d
	or	e
	call	z,.stt_over
.stt_store:
	ld	(.st_value),hl
	ld	(.st_value+2),de
	ret
; DE:HL = DE:HL * 2; a carry out sets .st_over.
.stt_double:
	add	hl,hl
	rl	e
	rl	d
	ret	nc
.stt_over:
	ld	a,#1
	ld	(.st_over),a
	ret
.stt_any:				; any other base: byte by byte
	ld	hl,#.st_value
	call	.stt_byte
	call	.stt_byte
	call	.stt_byte
	call	.stt_byte
	ld	a,b
	or	a
	ret	z
	ld	(.st_over),a
	ret
; (HL) = (HL) * C + B, B = the carry out; HL to the next byte. Changes A and DE.
.stt_byte:
	push	hl
	ld	e,(hl)
	ld	d,#0
	ld	l,b
	ld	h,d
	ld	a,c
.stt_bit:
	srl	a
	jr	nc,.stt_next
	add	hl,de
.stt_next:
	sla	e
	rl	d
	or	a
	jr	nz,.stt_bit
	ld	a,l
	ld	b,h
	pop	hl
	ld	(hl+),a
	ret
