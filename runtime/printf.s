; printf(fmt, ...) and the functions that share its formatting: formatted output on the text
; screen or into a buffer.
;
; A conversion is '%', flags (- + space # 0, in any order), a width and a '.' precision (each
; a number or '*', an int argument), a length (hh h l j z t) and its letter: d i u o x X c s
; p n %. An int is 16 bits and so are size_t and ptrdiff_t; l and j take a long, hh the int's
; low byte. Each returns the number of characters of the whole output (for snprintf also
; those that did not fit). printf, sprintf and snprintf are called with the argument count
; in A, counted in words, which tells where their first argument lies: it was pushed first,
; so it is the deepest. A long is two words, pushed high word first, as the compiler pushes a
; long operand. A conversion with no argument left takes 0 (an empty string for %s), so a
; format asking too much never reads the caller's own frame. The v forms take a va_list of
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
.pf_spec_at:	.ds	2		; the '%' of the conversion at hand
; What a conversion says, cleared at its '%': the 11 bytes from .pf_flags.
.pf_flags:	.ds	1		; the bits below
.pf_size:	.ds	1		; 0: an int, CHAR or LONG
.pf_width:	.ds	2
.pf_prec:	.ds	2		; the precision, when PREC is set
.pf_zeros:	.ds	2		; zeros between the prefix and the digits
.pf_prefix:	.ds	3		; a sign, or 0x, 0-terminated
.pf_shift:	.ds	1		; the bits of a digit: 0 for decimal, 3 octal, 4 hexadecimal
.pf_hexcase:	.ds	1		; what turns 10-15 after '0' into letters
.pf_value:	.ds	4		; the number being converted, low byte first
.pf_buf:	.ds	11		; digits, written from the end (32 bits make 11 in octal)
BUF_END	=	11

LEFT	=	1			; the flags' bits, in the order of .pf_flag_chars
ZEROS	=	2
PLUS	=	4
SPACE	=	8
ALT	=	16
PREC	=	32			; a precision was given
SIGNED	=	64			; d, i: the argument is signed

CHAR	=	1
LONG	=	2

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

; A conversion: flags, width, precision and length, each optional, then its letter. DE is
; just past the '%'.
.pf_spec:
	ld	hl,#.pf_spec_at
	dec	de
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	inc	de
	xor	a			; flags, size, width, precision, zeros and prefix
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
.pf_flag:
	ld	a,(de)
	cp	#'0'+1			; no flag comes after '0'
	jr	nc,.pf_flags_done
	ld	hl,#.pf_flag_chars
	ld	b,#1			; the flag's bit, in the order of the characters
.pf_flag_find:
	cp	(hl)
	jr	z,.pf_flag_set
	inc	hl
	sla	b
	bit	5,b
	jr	z,.pf_flag_find
.pf_flags_done:
	cp	#'9'+1			; a letter: no width and no precision
	jr	nc,.pf_length
	ld	hl,#.pf_width
	call	.pf_number
	jr	nc,.pf_dot
	ld	hl,#.pf_flags		; a negative width from '*': its size, aligned left
	set	0,(hl)
	ld	hl,#.pf_width
	xor	a
	sub	(hl)
	ld	(hl+),a
	ld	a,#0
	sbc	a,(hl)
	ld	(hl),a
.pf_dot:
	ld	a,(de)
	cp	#'.'
	jr	nz,.pf_length
	inc	de
	ld	hl,#.pf_flags
	set	5,(hl)
	ld	hl,#.pf_prec
	call	.pf_number
	jr	nc,.pf_length
	ld	hl,#.pf_flags		; a negative precision from '*': as if none were given
	res	5,(hl)
.pf_length:
	ld	a,(de)
	cp	#'h'
	jr	nz,.pf_length_other
	inc	de
	ld	a,(de)
	cp	#'h'
	jr	nz,.pf_conv		; h: an int is a short already
	inc	de
	ld	a,#CHAR
	jr	.pf_size_set
.pf_flag_set:
	ld	hl,#.pf_flags
	ld	a,(hl)
	or	b
	ld	(hl),a
	inc	de
	jr	.pf_flag
.pf_length_other:
	ld	b,#LONG			; l, and j: intmax_t is a long
	cp	#'l'
	jr	z,.pf_length_take
	cp	#'j'
	jr	z,.pf_length_take
	ld	b,#0			; z and t: size_t and ptrdiff_t are ints
	cp	#'z'
	jr	z,.pf_length_take
	cp	#'t'
	jr	nz,.pf_conv
.pf_length_take:
	inc	de
	ld	a,b
.pf_size_set:
	ld	(.pf_size),a
.pf_conv:
	ld	a,(de)
	or	a
	jp	z,.pf_end		; a conversion cut off by the format's end shows nothing
	inc	de
	cp	#'d'
	jr	z,.pf_d
	cp	#'i'
	jr	z,.pf_d
	cp	#'u'
	jp	z,.pf_u
	cp	#'x'
	jr	z,.pf_x
	cp	#'X'
	jr	z,.pf_bigx
	cp	#'o'
	jr	z,.pf_o
	cp	#'c'
	jp	z,.pf_c
	cp	#'s'
	jp	z,.pf_s
	cp	#'p'
	jr	z,.pf_p
	cp	#'n'
	jp	z,.pf_n
	cp	#'%'
	jp	nz,.pf_unknown
	call	.pf_out
	jp	.pf_loop

.pf_d:
	ld	hl,#.pf_flags
	set	6,(hl)
	call	.pf_take_value
	xor	a
	ld	(.pf_shift),a
	ld	hl,#.pf_value+3
	bit	7,(hl)
	jr	z,.pf_d_plus
	ld	hl,#.pf_value		; the magnitude: 0 - value, byte by byte
	ld	c,#4
	or	a
.pf_d_negate:
	ld	a,#0
	sbc	a,(hl)
	ld	(hl+),a
	dec	c
	jr	nz,.pf_d_negate
	ld	a,#'-'
	jr	.pf_d_sign
.pf_d_plus:
	ld	a,(.pf_flags)
	ld	b,a
	ld	a,#'+'
	bit	2,b
	jr	nz,.pf_d_sign
	ld	a,#' '
	bit	3,b
	jr	z,.pf_integer
.pf_d_sign:
	ld	(.pf_prefix),a
	jr	.pf_integer

; %p: 0x and at least four hexadecimal digits, the pointer's 16 bits.
.pf_p:
	ld	hl,#.pf_prefix
	ld	(hl),#'0'
	inc	hl
	ld	(hl),#'x'
	xor	a
	ld	(.pf_size),a
	ld	hl,#.pf_flags
	bit	5,(hl)
	jr	nz,.pf_x
	set	5,(hl)
	ld	a,#4
	ld	(.pf_prec),a
.pf_x:
	ld	b,#'a'-'0'-10
	jr	.pf_hex_go
.pf_bigx:
	ld	b,#'A'-'0'-10
.pf_hex_go:
	ld	a,b
	ld	(.pf_hexcase),a
	ld	a,#4
	jr	.pf_unsigned
.pf_o:
	ld	a,#3
	jr	.pf_unsigned
.pf_u:
	xor	a
.pf_unsigned:
	ld	(.pf_shift),a
	call	.pf_take_value
; The number at .pf_value: its digits, the zeros the precision asks for, in the field.
.pf_integer:
	call	.pf_value_zero
	jr	nz,.pf_nonzero
	ld	hl,#.pf_flags		; 0 with a precision of 0: no digits at all
	bit	5,(hl)
	jr	z,.pf_make
	ld	hl,#.pf_prec
	ld	a,(hl+)
	or	(hl)
	jr	nz,.pf_make
	ld	hl,#.pf_buf+BUF_END
	ld	bc,#0
	jr	.pf_prec_zeros
.pf_nonzero:
	ld	a,(.pf_shift)		; '#' before x or X: 0x or 0X
	cp	#4
	jr	nz,.pf_make
	ld	a,(.pf_flags)
	and	#ALT
	jr	z,.pf_make
	ld	a,#'0'
	ld	(.pf_prefix),a
	ld	a,(.pf_hexcase)
	add	a,#'X'-('A'-'0'-10)
	ld	(.pf_prefix+1),a
.pf_make:
	call	.pf_digits
.pf_prec_zeros:
	ld	a,(.pf_flags)
	and	#PREC
	jr	z,.pf_alt_octal
	push	hl
	push	de
	ld	hl,#.pf_prec		; zeros = precision - digits, when more
	ld	a,(hl+)
	sub	c
	ld	e,a
	ld	a,(hl)
	sbc	a,b
	jr	c,.pf_prec_done
	ld	(.pf_zeros+1),a
	ld	a,e
	ld	(.pf_zeros),a
.pf_prec_done:
	pop	de
	pop	hl
.pf_alt_octal:
	ld	a,(.pf_shift)		; '#' before o: a first 0 where the digits have none
	cp	#3
	jr	nz,.pf_int_field
	ld	a,(.pf_flags)
	and	#ALT
	jr	z,.pf_int_field
	push	hl
	ld	hl,#.pf_zeros
	ld	a,(hl+)
	or	(hl)
	pop	hl
	jr	nz,.pf_int_field
	ld	a,c
	or	a
	jr	z,.pf_one_zero
	ld	a,(hl)
	cp	#'0'
	jr	z,.pf_int_field
.pf_one_zero:
	ld	a,#1
	ld	(.pf_zeros),a
.pf_int_field:
	call	.pf_field
	jp	.pf_loop

.pf_c:
	ld	a,(.pf_size)
	cp	#LONG
	jr	z,.pf_unknown		; no wide characters
	call	.pf_next
	ld	a,l
	ld	(.pf_buf),a
	ld	hl,#.pf_buf
	ld	bc,#1
	jr	.pf_text_field

.pf_s:
	ld	a,(.pf_size)
	cp	#LONG
	jr	z,.pf_unknown
	call	.pf_next
	ld	a,h
	or	l
	jr	nz,.pf_s_len
	ld	hl,#.pf_nothing
.pf_s_len:
	push	de
	push	hl
	ld	de,#0xFFFF		; BC = the length, up to the precision: no byte beyond it read
	ld	a,(.pf_flags)
	and	#PREC
	jr	z,.pf_s_count
	ld	a,(.pf_prec)
	ld	e,a
	ld	a,(.pf_prec+1)
	ld	d,a
.pf_s_count:
	ld	bc,#0
.pf_s_next:
	ld	a,d
	or	e
	jr	z,.pf_s_show
	ld	a,(hl+)
	or	a
	jr	z,.pf_s_show
	inc	bc
	dec	de
	jr	.pf_s_next
.pf_s_show:
	pop	hl
	pop	de
.pf_text_field:
	ld	a,(.pf_flags)		; the '0' flag pads text too, precision or not
	and	#~PREC
	ld	(.pf_flags),a
	call	.pf_field
	jp	.pf_loop

; Not a conversion: shown as written, from its '%', taking no argument.
.pf_unknown:
	ld	hl,#.pf_spec_at
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
.pf_unknown_out:
	ld	a,(hl+)
	call	.pf_out
	ld	a,l
	cp	e
	jr	nz,.pf_unknown_out
	ld	a,h
	cp	d
	jr	nz,.pf_unknown_out
	jp	.pf_loop

; %n: the count so far into the int (char for hh, long for l and j) the argument points at;
; nothing for a null pointer.
.pf_n:
	call	.pf_next
	ld	a,h
	or	l
	jp	z,.pf_loop
	ld	a,(.pf_count)
	ld	(hl+),a
	ld	a,(.pf_size)
	cp	#CHAR
	jp	z,.pf_loop
	ld	a,(.pf_count+1)
	ld	(hl+),a
	ld	a,(.pf_size)
	cp	#LONG
	jp	nz,.pf_loop
	xor	a
	ld	(hl+),a
	ld	(hl),a
	jp	.pf_loop

; The number at DE, digits or '*' (the next argument), into the word at HL. Carry: it came
; from '*' and is negative. A written number beyond 32767 counts as 32767. Changes A, BC.
.pf_number:
	ld	a,(de)
	cp	#'*'
	jr	nz,.pfn_digits
	inc	de
	push	hl
	call	.pf_next
	ld	b,h
	ld	c,l
	pop	hl
	ld	(hl),c
	inc	hl
	ld	(hl),b
	ld	a,b
	rla
	ret
.pfn_digits:
	ld	bc,#0
.pfn_next:
	ld	a,(de)
	sub	#'0'
	jr	c,.pfn_done
	cp	#10
	jr	nc,.pfn_done
	inc	de
	push	hl
	ld	l,a
	ld	a,b
	cp	#0x0D			; 3328 * 10 would not fit
	jr	nc,.pfn_most
	ld	a,l
	ld	h,b
	ld	l,c
	add	hl,hl
	ld	b,h
	ld	c,l
	add	hl,hl
	add	hl,hl
	add	hl,bc
	ld	c,a
	ld	b,#0
	add	hl,bc
	bit	7,h
	jr	z,.pfn_keep
.pfn_most:
	ld	hl,#0x7FFF
.pfn_keep:
	ld	b,h
	ld	c,l
	pop	hl
	jr	.pfn_next
.pfn_done:
	ld	(hl),c
	inc	hl
	ld	(hl),b
	or	a
	ret

; .pf_value = the next argument as the size asks: a long, or an int (its low byte alone for
; hh), widened as signed when .pf_flags says so. Changes A, BC and HL.
.pf_take_value:
	ld	a,(.pf_size)
	cp	#LONG
	jr	z,.pf_take_long
	call	.pf_next
	ld	a,(.pf_flags)
	and	#SIGNED
	ld	b,a
	ld	a,(.pf_size)
	or	a
	jr	z,.pftv_word
	ld	h,#0
	ld	a,b
	or	a
	jr	z,.pftv_word
	bit	7,l
	jr	z,.pftv_word
	dec	h
.pftv_word:
	ld	a,l
	ld	(.pf_value),a
	ld	a,h
	ld	(.pf_value+1),a
	ld	c,#0
	ld	a,b
	or	a
	jr	z,.pftv_high
	bit	7,h
	jr	z,.pftv_high
	dec	c
.pftv_high:
	ld	a,c
	ld	(.pf_value+2),a
	ld	(.pf_value+3),a
	ret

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

; The text at HL, BC characters, in the field: after the prefix (.pf_prefix) and .pf_zeros
; zeros, padded to the width as the flags say.
.pf_field:
	push	de
	push	hl
	ld	hl,(.pf_zeros)
	add	hl,bc
	ld	a,(.pf_prefix)
	or	a
	jr	z,.pff_total
	inc	hl
	ld	a,(.pf_prefix+1)
	or	a
	jr	z,.pff_total
	inc	hl
.pff_total:				; HL = the characters without padding
	ld	a,(.pf_width)
	sub	l
	ld	e,a
	ld	a,(.pf_width+1)
	sbc	a,h
	ld	d,a			; DE = the padding
	jr	nc,.pff_pad
	ld	de,#0
.pff_pad:
	ld	a,(.pf_flags)
	bit	0,a
	jr	nz,.pff_body		; aligned left: the padding comes after
	and	#ZEROS|PREC
	cp	#ZEROS
	jr	nz,.pff_spaces
	ld	hl,(.pf_zeros)		; the padding as zeros after the prefix
	add	hl,de
	ld	(.pf_zeros),hl
	ld	de,#0
.pff_spaces:
	call	.pf_spaces
.pff_body:
	ld	hl,#.pf_prefix
.pff_prefix:
	ld	a,(hl+)
	or	a
	jr	z,.pff_zeros
	call	.pf_out
	jr	.pff_prefix
.pff_zeros:
	push	de
	ld	hl,(.pf_zeros)
	ld	d,h
	ld	e,l
	ld	a,#'0'
	call	.pf_repeat
	pop	de
	pop	hl
.pff_text:
	ld	a,b
	or	c
	jr	z,.pff_after
	ld	a,(hl+)
	call	.pf_out
	dec	bc
	jr	.pff_text
.pff_after:
	call	.pf_spaces		; what is left of the padding
	pop	de
	ret

; DE times a space, or the character A; DE = 0 after. Keeps BC, changes H.
.pf_spaces:
	ld	a,#' '
.pf_repeat:
	ld	h,a
.pfr_loop:
	ld	a,d
	or	e
	ld	a,h
	ret	z
	call	.pf_out
	dec	de
	jr	.pfr_loop

; The digits of .pf_value, which is used up, in the base .pf_shift says (0: ten, else 2 to
; that power): HL = the first, BC = their count. Keeps DE.
.pf_digits:
	push	de
	ld	de,#.pf_buf+BUF_END
	ld	a,(.pf_shift)
	or	a
	jr	nz,.pf_power
.pfd_long:				; from memory while the high word is not 0, then from HL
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
.pfd_word:				; the rest, below 65536: five digits, leading zeros dropped
	ld	hl,(.pf_value)
	ld	a,h			; 0 to 9: the one digit
	or	a
	jr	nz,.pfd_many
	ld	a,l
	cp	#10
	jr	nc,.pfd_many
	add	a,#'0'
	dec	de
	ld	(de),a
	jr	.pf_digits_end
.pfd_many:
	ld	a,e
	sub	#5
	ld	e,a
	jr	nc,.pfd_five
	dec	d
.pfd_five:
	push	de
	ld	bc,#-10000
	call	.pf_tenth
	ld	bc,#-1000
	call	.pf_tenth
	ld	bc,#-100
	call	.pf_tenth
	ld	bc,#-10
	call	.pf_tenth
	ld	a,l
	add	a,#'0'
	ld	(de),a
	pop	de
	ld	hl,#.pf_buf+BUF_END-1
.pfd_strip:				; the last digit stays, 0 or not
	ld	a,(de)
	cp	#'0'
	jr	nz,.pf_digits_end
	ld	a,l
	cp	e
	jr	z,.pf_digits_end
	inc	de
	jr	.pfd_strip
.pf_power:
	ld	c,a
.pfp_digit:
	ld	b,#0x0F
	bit	0,c
	jr	z,.pfp_mask
	ld	b,#0x07
.pfp_mask:
	ld	a,(.pf_value)
	and	b
	add	a,#'0'
	cp	#'9'+1
	jr	c,.pfp_store
	ld	b,a
	ld	a,(.pf_hexcase)
	add	a,b
.pfp_store:
	dec	de
	ld	(de),a
	ld	b,c
.pfp_shift:
	ld	hl,#.pf_value+3
	srl	(hl)
	dec	hl
	rr	(hl)
	dec	hl
	rr	(hl)
	dec	hl
	rr	(hl)
	dec	b
	jr	nz,.pfp_shift
	call	.pf_value_zero
	jr	nz,.pfp_digit
.pf_digits_end:
	ld	hl,#.pf_buf+BUF_END
	ld	a,l
	sub	e
	ld	c,a
	ld	b,#0
	ld	h,d
	ld	l,e
	pop	de
	ret

; Z: .pf_value is 0. Changes A and HL.
.pf_value_zero:
	ld	hl,#.pf_value
	ld	a,(hl+)
	or	(hl)
	inc	hl
	or	(hl)
	inc	hl
	or	(hl)
	ret

; (DE) = the digit HL / -BC, DE moved on, HL = the remainder: -BC is a power of ten, taken
; away while it fits by adding BC, which carries while HL is not below it. Changes A.
.pf_tenth:
	ld	a,#'0'-1
.pft_more:
	inc	a
	add	hl,bc
	jr	c,.pft_more
	ld	(de),a
	inc	de
	ld	a,l			; the last addition undone
	sub	c
	ld	l,a
	ld	a,h
	sbc	a,b
	ld	h,a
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
.pf_flag_chars:
	.db	'-','0','+',' ','#'

