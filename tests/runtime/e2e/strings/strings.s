; memset, memcpy (also overlapping, both ways), strlen, strcpy and strcmp. After each call
; `check` compares HL with the word that follows the CALL; main returns the number of the
; first check that failed (0 when all passed) and prints the count of checks.
	.module	strings
	.area	_CODE
	.globl	_main, _printf, _memset, _memcpy, _strlen, _strcpy, _strcmp

BUF_SIZE	=	320

	.area	_BSS
buf:	.ds	BUF_SIZE
guard:	.ds	2
number:	.ds	1
first_bad:	.ds	1

	.area	_CODE
; HL = what a call gave; the word after `call check` is what it must be.
check:
	ex	(sp),hl			; HL -> the expected word, the value on the stack
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	ex	(sp),hl			; return past the word
	ld	a,(number)
	inc	a
	ld	(number),a
	ld	b,a
	ld	a,l
	cp	e
	jr	nz,bad
	ld	a,h
	cp	d
	ret	z
bad:
	ld	a,(first_bad)
	or	a
	ret	nz
	ld	a,b
	ld	(first_bad),a
	ret

; A = the byte buf[HL]: HL = that byte as a value.
byte_at:
	ld	de,#buf
	add	hl,de
	ld	l,(hl)
	ld	h,#0
	ret

_main:
	ld	hl,#hello		; 1: strlen("hello") = 5
	push	hl
	ld	a,#1
	call	_strlen
	lda	sp,2(sp)
	call	check
	.dw	5
	ld	hl,#empty		; 2: strlen("") = 0
	push	hl
	ld	a,#1
	call	_strlen
	lda	sp,2(sp)
	call	check
	.dw	0

	ld	hl,#buf			; 3: strcpy(buf, "copy me") returns buf
	push	hl
	ld	hl,#copy_me
	push	hl
	ld	a,#2
	call	_strcpy
	lda	sp,4(sp)
	call	check
	.dw	buf
	ld	hl,#buf			; 4: strcmp(buf, "copy me") = 0
	push	hl
	ld	hl,#copy_me
	push	hl
	ld	a,#2
	call	_strcmp
	lda	sp,4(sp)
	call	check
	.dw	0

	ld	hl,#abc			; 5: strcmp("abc", "abd") = 'c' - 'd'
	ld	de,#abd
	call	compare
	call	check
	.dw	-1
	ld	hl,#abd			; 6: strcmp("abd", "abc") = 1
	ld	de,#abc
	call	compare
	call	check
	.dw	1
	ld	hl,#abc+1		; 7: strcmp("bc", "abc") > 0, by the first byte
	ld	de,#abc
	call	compare
	call	check
	.dw	1
	ld	hl,#abd+2		; 8: strcmp("d", "") = 'd'
	ld	de,#empty
	call	compare
	call	check
	.dw	'd'
	ld	hl,#empty		; 9: strcmp("", "abc") = -'a'
	ld	de,#abc
	call	compare
	call	check
	.dw	-'a'
	ld	hl,#high		; 10: bytes compare as unsigned: 0xFF - 'a'
	ld	de,#abc
	call	compare
	call	check
	.dw	0xFF-'a'

	ld	hl,#buf			; 11: memset(buf, 'x', 300) returns buf
	ld	de,#'x'
	ld	bc,#300
	call	fill
	call	check
	.dw	buf
	ld	hl,#299			; 12-13: the last byte set, the next one untouched
	call	byte_at
	call	check
	.dw	'x'
	ld	hl,#300
	call	byte_at
	call	check
	.dw	0
	ld	hl,#buf			; 14: memset with n = 0 changes nothing
	ld	de,#'y'
	ld	bc,#0
	call	fill
	ld	hl,#0
	call	byte_at
	call	check
	.dw	'x'
	ld	hl,#buf			; 15-16: n = 256, a whole round of the inner loop
	ld	de,#'-'
	ld	bc,#256
	call	fill
	ld	hl,#255
	call	byte_at
	call	check
	.dw	'-'
	ld	hl,#256
	call	byte_at
	call	check
	.dw	'x'

	ld	hl,#buf			; memset(buf, 0, BUF_SIZE), then "12345"
	ld	de,#0
	ld	bc,#BUF_SIZE
	call	fill
	ld	hl,#buf
	push	hl
	ld	hl,#digits
	push	hl
	ld	a,#2
	call	_strcpy
	lda	sp,4(sp)
	ld	hl,#buf+1		; 17: memcpy(buf+1, buf, 5) returns buf+1
	ld	de,#buf
	ld	bc,#5
	call	copy
	call	check
	.dw	buf+1
	ld	hl,#buf			; 18: ... and gives "112345"
	ld	de,#s112345
	call	compare
	call	check
	.dw	0
	ld	hl,#buf			; 19: memcpy(buf, buf+2, 5) moves down: "2345"
	ld	de,#buf+2
	ld	bc,#5
	call	copy
	ld	hl,#buf
	ld	de,#s2345
	call	compare
	call	check
	.dw	0
	ld	hl,#buf+100		; 20: memcpy(buf+100, "copy me", 8), apart
	ld	de,#copy_me
	ld	bc,#8
	call	copy
	ld	hl,#buf+100
	ld	de,#copy_me
	call	compare
	call	check
	.dw	0
	ld	hl,#buf+200		; 21: memcpy with n = 0 returns d and copies nothing
	ld	de,#copy_me
	ld	bc,#0
	call	copy
	call	check
	.dw	buf+200
	ld	hl,#200
	call	byte_at
	call	check
	.dw	0

	ld	hl,#result		; printf("%u checks\n", number)
	push	hl
	ld	a,(number)
	ld	l,a
	ld	h,#0
	push	hl
	ld	a,#2
	call	_printf
	lda	sp,4(sp)
	ld	a,(first_bad)
	ld	l,a
	ld	h,#0
	ret

compare:				; strcmp(HL, DE)
	push	hl
	push	de
	ld	a,#2
	call	_strcmp
	lda	sp,4(sp)
	ret
fill:					; memset(HL, DE, BC)
	push	hl
	push	de
	push	bc
	ld	a,#3
	call	_memset
	lda	sp,6(sp)
	ret
copy:					; memcpy(HL, DE, BC)
	push	hl
	push	de
	push	bc
	ld	a,#3
	call	_memcpy
	lda	sp,6(sp)
	ret

	.area	_DATA
hello:	.asciz	"hello"
empty:	.db	0
copy_me:	.asciz	"copy me"
abc:	.asciz	"abc"
abd:	.asciz	"abd"
high:	.db	0xFF,0
digits:	.asciz	"12345"
s112345:	.asciz	"112345"
s2345:	.asciz	"2345"
result:	.asciz	"%u checks\n"
