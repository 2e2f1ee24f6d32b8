; printf(fmt, ...) and the functions that share its formatting: formatted output on the text
; screen or into a buffer.
;
; Conversions: %d %i %u %x %X %c %s %%, each with an optional '-' (align left) or '0' (pad
; with zeros) and a field width of up to two digits; an 'l' before d i u x X takes a long.
; Each returns the number of characters of the whole output (for snprintf also those that
; did not fit). printf, sprintf and snprintf are called with the argument count in A, counted
; in words, which tells where their first argument lies: it was pushed first, so it is the
; deepest. A long is two words, pushed high word first, as the compiler pushes a long
; operand. A conversion with no argument left takes 0 (an empty string for %s), so a format
; asking too much never reads the caller's own frame. The v forms take a va_list of
; stdarg.h, which points just above its next argument, and its arguments are not counted.

	.module	printf
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_printf, _sprintf, _snprintf, _vprintf, _vsprintf, _vsnprintf, .putc

	.area	_BSS
.pf_arg:	.ds	2		; address of the next argument
.pf_left:	.ds	1		; arguments not yet taken
.pf_count:	.ds	2		; characters written
.pf_screen:	.ds	1		; 1: the output goes to the screen, 0: into the buffer
.pf_to:	.ds	2		; where the buffer's next character goes
.pf_room:	.ds	2		; bytes the buffer still has, its terminating 0 counted
.pf_flags:	.ds	1		; bit 0: align left, bit 1: pad with zeros, bit 2: a long
.pf_width:	.ds	1
.pf_hexcase:	.ds	1		; what turns 10-15 after '0' into letters
.pf_value:	.ds	4		; the number being converted, low byte first
.pf_buf:	.ds	11		; digits, written from the end, 0-terminated
BUF_END	=	10

LEFT	=	1
ZEROS	=	2
LONG	=	4

	.area	_CODE
; printf(fmt, ...): on the screen.
_printf:
	or	a
	jr	z,.pf_nothing_to_do
	ld	c,a
	call	.pf_first_arg
	ld	a,#1
	ld	(.pf_screen),a
	dec	c
	jr	.pf_begin

; sprintf(buf, fmt, ...): into buf, with a terminating 0.
_sprintf:
	cp	#2
	jr	c,.pf_nothing_to_do
	ld	c,a
	call	.pf_first_arg
	call	.pf_take_to
	ld	a,#0xFF
	ld	(.pf_room),a
	ld	(.pf_room+1),a
	dec	c
	dec	c
	jr	.pf_begin

; snprintf(buf, n, fmt, ...): into buf, at most n bytes with the terminating 0 (nothing at
; all for n = 0).
_snprintf:
	cp	#3
	jr	c,.pf_nothing_to_do
	ld	c,a
	call	.pf_first_arg
	call	.pf_take_to
	call	.pf_take_room
	dec	c
	dec	c
	dec	c
; HL = the address of fmt, C = the count of the argument words below it.
.pf_begin:
	ld	a,c
	ld	(.pf_left),a
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl-)
	ld	d,a			; DE walks the format
	dec	hl
	dec	hl
	jr	.pf_start

.pf_nothing_to_do:
	ld	hl,#0			; no format at all
	ret

; vprintf(fmt, ap), vsprintf(buf, fmt, ap), vsnprintf(buf, n, fmt, ap): as above, the
; arguments from ap.
_vprintf:
	ld	a,#1
	ld	(.pf_screen),a
	lda	hl,4(sp)
	jr	.pf_va
_vsprintf:
	lda	hl,6(sp)
	call	.pf_take_to
	ld	a,#0xFF
	ld	(.pf_room),a
	ld	(.pf_room+1),a
	jr	.pf_va
_vsnprintf:
	lda	hl,8(sp)
	call	.pf_take_to
	call	.pf_take_room
; HL = the address of fmt, ap the word below it.
.pf_va:
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl-)
	ld	d,a			; DE walks the format
	dec	hl			; ap's high byte
	ld	a,(hl-)
	ld	l,(hl)
	ld	h,a
	dec	hl
	dec	hl			; the next argument lies just below ap
	ld	a,#0xFF			; as many as the format asks for
	ld	(.pf_left),a
; HL = the address of the next argument.
.pf_start:
	ld	a,l
	ld	(.pf_arg),a
	ld	a,h
	ld	(.pf_arg+1),a
	xor	a
	ld	(.pf_count),a
	ld	(.pf_count+1),a
.pf_loop:
	ld	a,(de)
	or	a
	jr	z,.pf_end
	inc	de
	cp	#'%'
	jr	z,.pf_spec
	call	.pf_out
	jr	.pf_loop
.pf_end:				; a buffer's terminating 0 where there is room for it
	ld	a,(.pf_screen)
	or	a
	jr	nz,.pf_result
	ld	hl,#.pf_room+1
	ld	a,(hl-)
	or	(hl)
	jr	z,.pf_result
	ld	hl,(.pf_to)
	ld	(hl),#0
.pf_result:
	ld	hl,(.pf_count)
	ret

; HL = the address of the first argument of a call with C argument words: 2C above the
; return address, which lies above this routine's own. Changes A.
.pf_first_arg:
	ld	l,c
	ld	h,#0
	add	hl,hl
	inc	hl
	inc	hl
	add	hl,sp
	ret

; The output into the buffer at the word at HL, then HL at the word below it. Changes A.
.pf_take_to:
	xor	a
	ld	(.pf_screen),a
	ld	a,(hl+)
	ld	(.pf_to),a
	ld	a,(hl-)
	ld	(.pf_to+1),a
	dec	hl
	dec	hl
	ret

; .pf_room = the word at HL (the size n), then HL at the word below it. Changes A.
.pf_take_room:
	ld	a,(hl+)
	ld	(.pf_room),a
	ld	a,(hl-)
	ld	(.pf_room+1),a
	dec	hl
	dec	hl
	ret

.pf_spec:
	xor	a
	ld	(.pf_flags),a
	ld	(.pf_width),a
.pf_flag:
	ld	a,(de)
	ld	b,#LEFT
	cp	#'-'
	jr	z,.pf_setflag
	ld	b,#ZEROS
	cp	#'0'
	jr	nz,.pf_wdigit
.pf_setflag:
	ld	a,(.pf_flags)
	or	b
	ld	(.pf_flags),a
	inc	de
	jr	.pf_flag
.pf_wdigit:
	ld	a,(de)
	sub	#'0'
	jr	c,.pf_conv
	cp	#10
	jr	nc,.pf_conv
	ld	b,a
	ld	a,(.pf_width)
	cp	#10			; two digits at most: 99 is wider than the screen
	jr	nc,.pf_wnext
	ld	c,a
	add	a,a
	add	a,a
	add	a,c
	add	a,a
	add	a,b
	ld	(.pf_width),a
.pf_wnext:
	inc	de
	jr	.pf_wdigit
.pf_conv:
	ld	a,(de)
	or	a
	jr	z,.pf_end		; a '%' at the very end shows nothing
	inc	de
	cp	#'l'
	jr	nz,.pf_dispatch
	ld	a,(de)			; a long only before an integer conversion
	cp	#'d'
	jr	z,.pf_long
	cp	#'i'
	jr	z,.pf_long
	cp	#'u'
	jr	z,.pf_long
	cp	#'x'
	jr	z,.pf_long
	cp	#'X'
	jr	z,.pf_long
	ld	a,#'%'			; else shown as it stands
	call	.pf_out
	ld	a,#'l'
	jr	.pf_percent
.pf_long:
	ld	a,(.pf_flags)
	or	#LONG
	ld	(.pf_flags),a
	ld	a,(de)
	inc	de
.pf_dispatch:
	cp	#'d'
	jr	z,.pf_d
	cp	#'i'
	jr	z,.pf_d
	cp	#'u'
	jr	z,.pf_u
	cp	#'x'
	jp	z,.pf_x
	cp	#'X'
	jp	z,.pf_bigx
	cp	#'c'
	jp	z,.pf_c
	cp	#'s'
	jp	z,.pf_s
	cp	#'%'
	jr	z,.pf_percent
	push	af			; not a conversion: shown as it stands
	ld	a,#'%'
	call	.pf_out
	pop	af
.pf_percent:
	call	.pf_out
	jp	.pf_loop

.pf_d:
	ld	a,(.pf_flags)
	and	#LONG
	jr	nz,.pf_ld
	call	.pf_next
	ld	b,#0
	bit	7,h
	jr	z,.pf_d_pos
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	ld	b,#'-'
.pf_d_pos:
	push	bc
	call	.pf_decimal
.pf_d_show:
	pop	af
	ld	b,a
	call	.pf_field
	jp	.pf_loop
.pf_ld:
	call	.pf_take_long
	ld	b,#0
	ld	a,(.pf_value+3)
	bit	7,a
	jr	z,.pf_ld_pos
	ld	hl,#.pf_value		; the magnitude: 0 - value, byte by byte
	ld	c,#4
	or	a
.pf_ld_negate:
	ld	a,#0
	sbc	a,(hl)
	ld	(hl+),a
	dec	c
	jr	nz,.pf_ld_negate
	ld	b,#'-'
.pf_ld_pos:
	push	bc
	call	.pf_decimal_long
	jr	.pf_d_show

.pf_u:
	ld	a,(.pf_flags)
	and	#LONG
	jr	nz,.pf_lu
	call	.pf_next
	call	.pf_decimal
	jr	.pf_u_show
.pf_lu:
	call	.pf_take_long
	call	.pf_decimal_long
.pf_u_show:
	ld	b,#0
	call	.pf_field
	jp	.pf_loop

.pf_x:
	ld	a,#'a'-'0'-10
	jr	.pf_hex_go
.pf_bigx:
	ld	a,#'A'-'0'-10
.pf_hex_go:
	ld	(.pf_hexcase),a
	ld	a,(.pf_flags)
	and	#LONG
	jr	nz,.pf_lx
	call	.pf_next
	call	.pf_hex
	jr	.pf_u_show
.pf_lx:
	call	.pf_take_long
	call	.pf_hex_long
	jr	.pf_u_show

.pf_c:
	call	.pf_next
	ld	a,l
	ld	(.pf_buf),a
	xor	a
	ld	(.pf_buf+1),a
	ld	hl,#.pf_buf
	ld	bc,#1
	call	.pf_field
	jp	.pf_loop

.pf_s:
	call	.pf_next
	ld	a,h
	or	l
	jr	nz,.pf_s_len
	ld	hl,#.pf_nothing
.pf_s_len:
	push	hl			; C = length, counted up to 255: enough to know the padding
	ld	c,#0
.pf_s_count:
	ld	a,(hl+)
	or	a
	jr	z,.pf_s_show
	inc	c
	jr	nz,.pf_s_count
	dec	c
.pf_s_show:
	pop	hl
	ld	b,#0
	call	.pf_field
	jp	.pf_loop

; The next two arguments, a long's high word and low word, to .pf_value. Changes A, BC
; and HL.
.pf_take_long:
	call	.pf_next
	ld	a,l
	ld	(.pf_value+2),a
	ld	a,h
	ld	(.pf_value+3),a
	call	.pf_next
	ld	a,l
	ld	(.pf_value),a
	ld	a,h
	ld	(.pf_value+1),a
	ret

; HL = the next argument, or 0 once they are used up. Changes A and BC.
.pf_next:
	ld	hl,#.pf_left
	ld	a,(hl)
	or	a
	jr	z,.pf_none
	dec	(hl)
	ld	a,(.pf_arg)
	ld	l,a
	ld	a,(.pf_arg+1)
	ld	h,a
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl-)
	ld	b,a
	dec	hl
	dec	hl
	ld	a,l
	ld	(.pf_arg),a
	ld	a,h
	ld	(.pf_arg+1),a
	ld	h,b
	ld	l,c
	ret
.pf_none:
	ld	hl,#0
	ret

; Writes A and counts it: on the screen, or into the buffer while it has room for A and the
; terminating 0. Keeps A, BC, DE and HL.
.pf_out:
	push	hl
	push	af
	ld	a,(.pf_screen)
	or	a
	jr	z,.pf_out_buffer
	pop	af
	call	.putc
	jr	.pf_out_count
.pf_out_buffer:
	ld	hl,#.pf_room+1
	ld	a,(hl-)
	or	a
	jr	nz,.pf_out_store	; 256 or more
	ld	a,(hl)
	cp	#2
	jr	c,.pf_out_full
.pf_out_store:
	ld	a,(hl)			; one byte less room
	sub	#1
	ld	(hl+),a
	jr	nc,.pf_out_put
	dec	(hl)
.pf_out_put:
	ld	hl,(.pf_to)
	pop	af
	ld	(hl+),a
	push	af
	ld	a,l
	ld	(.pf_to),a
	ld	a,h
	ld	(.pf_to+1),a
.pf_out_full:
	pop	af
.pf_out_count:
	ld	hl,#.pf_count
	inc	(hl)
	jr	nz,.pf_out_done
	inc	hl
	inc	(hl)
.pf_out_done:
	pop	hl
	ret

; The text at HL (0-terminated, C characters) in the field: B is a sign to put before it
; (0 for none), the width and flags say how to pad.
.pf_field:
	push	de
	ld	a,b
	or	a
	ld	a,c
	jr	z,.pff_total
	inc	a
.pff_total:
	ld	e,a
	ld	a,(.pf_width)
	sub	e
	jr	nc,.pff_pad
	xor	a
.pff_pad:
	ld	e,a			; E = characters of padding
	ld	a,(.pf_flags)
	bit	0,a
	jr	nz,.pff_left
	bit	1,a
	jr	nz,.pff_zeros
	ld	d,#' '
	call	.pf_pad
	call	.pf_sign
	call	.pf_text
	jr	.pff_done
.pff_zeros:
	call	.pf_sign
	ld	d,#'0'
	call	.pf_pad
	call	.pf_text
	jr	.pff_done
.pff_left:
	call	.pf_sign
	call	.pf_text
	ld	d,#' '
	call	.pf_pad
.pff_done:
	pop	de
	ret

.pf_pad:				; E times the character D
	ld	a,e
	or	a
	ret	z
.pf_pad_one:
	ld	a,d
	call	.pf_out
	dec	e
	jr	nz,.pf_pad_one
	ret

.pf_sign:
	ld	a,b
	or	a
	ret	z
	jp	.pf_out

.pf_text:				; up to the terminating 0
	ld	a,(hl+)
	or	a
	ret	z
	call	.pf_out
	jr	.pf_text

; The unsigned value HL in decimal: HL = the digits, C = their count. Keeps DE.
.pf_decimal:
	push	de
	ld	de,#.pf_buf+BUF_END
	xor	a
	ld	(de),a
.pfd_digit:
	call	.div10
	add	a,#'0'
	dec	de
	ld	(de),a
	ld	a,h
	or	l
	jr	nz,.pfd_digit
	jr	.pf_digits

; The end of .pf_decimal and .pf_hex: DE = the first digit; HL = DE, C = the count of digits
; up to the buffer's end, and the caller's DE back.
.pf_digits:
	ld	hl,#.pf_buf+BUF_END
	ld	a,l
	sub	e
	ld	c,a
	ld	h,d
	ld	l,e
	pop	de
	ret

; The same of the unsigned long at .pf_value, which is used up: its digits come from
; memory while its high word is not 0, then from HL, which is faster.
.pf_decimal_long:
	push	de
	ld	de,#.pf_buf+BUF_END
	xor	a
	ld	(de),a
.pfd_long:
	ld	hl,#.pf_value+2
	ld	a,(hl+)
	or	(hl)
	jr	z,.pfd_word
	push	de
	call	.div10_long
	pop	de
	add	a,#'0'
	dec	de
	ld	(de),a
	jr	.pfd_long
.pfd_word:
	ld	hl,(.pf_value)
	jr	.pfd_digit

; The value HL in hexadecimal: HL = the digits, C = their count. Keeps DE.
.pf_hex:
	push	de
	ld	de,#.pf_buf+BUF_END
	xor	a
	ld	(de),a
	ld	c,#1
	call	.pfh_word
	jr	.pf_digits

; The same of the long at .pf_value: the low word in four digits below the high word's,
; unless the high word is 0.
.pf_hex_long:
	push	de
	ld	de,#.pf_buf+BUF_END
	xor	a
	ld	(de),a
	ld	hl,(.pf_value+2)
	ld	a,h
	or	l
	ld	hl,(.pf_value)
	ld	c,#1
	jr	z,.pfhl_low
	ld	c,#4
	call	.pfh_word
	ld	hl,(.pf_value+2)
	ld	c,#1
.pfhl_low:
	call	.pfh_word
	jr	.pf_digits

; The hexadecimal digits of HL written before DE, at least C of them (C > 0). Changes A, BC
; and HL.
.pfh_word:
	ld	a,l
	and	#0x0F
	add	a,#'0'
	cp	#'9'+1
	jr	c,.pfh_store
	ld	b,a
	ld	a,(.pf_hexcase)
	add	a,b
.pfh_store:
	dec	de
	ld	(de),a
	srl	h
	rr	l
	srl	h
	rr	l
	srl	h
	rr	l
	srl	h
	rr	l
	dec	c
	jr	nz,.pfh_word		; not yet the digits asked for
	inc	c
	ld	a,h
	or	l
	jr	nz,.pfh_word
	ret

; HL = HL / 10 (unsigned), A = the remainder. Changes B. A high byte of 0 would only
; shift zeros through the first eight steps, so they are left out.
.div10:
	ld	b,#16
	xor	a
	cp	h
	jr	nz,.d10_step
	ld	h,l
	ld	l,a
	ld	b,#8
.d10_step:
	add	hl,hl
	rla
	cp	#10
	jr	c,.d10_next
	sub	#10
	inc	l
.d10_next:
	dec	b
	jr	nz,.d10_step
	ret

; .pf_value = .pf_value / 10 (unsigned), A = the remainder, byte by byte from the top.
; Changes BC, E and HL.
.div10_long:
	ld	hl,#.pf_value+3
	ld	c,#4
	xor	a
.d10l_byte:
	ld	e,(hl)
	ld	b,#8
.d10l_step:
	sla	e
	rla
	cp	#10
	jr	c,.d10l_next
	sub	#10
	inc	e
.d10l_next:
	dec	b
	jr	nz,.d10l_step
	ld	(hl),e
	dec	hl
	dec	c
	jr	nz,.d10l_byte
	ret

	.area	_DATA
.pf_nothing:
	.db	0
