; The cursor: a line of exactly 20 characters, tab, carriage return, backspace, gotoxy near
; the right edge (wrapping) and past the screen (stopping at the last cell),
; puts of a null pointer. main returns what putchar returned.
	.module	screen
	.area	_CODE
	.globl	_main, _puts, _printf, _putchar, _gotoxy, _cls

_main:
	ld	hl,#junk		; cls() clears what was there
	call	puts1
	ld	a,#0
	call	_cls
	ld	hl,#full
	call	puts1
	ld	hl,#tab
	call	puts1
	ld	hl,#cr
	call	puts1
	ld	hl,#bs
	call	puts1
	ld	hl,#0			; puts(0) is an empty line
	call	puts1
	ld	hl,#after
	call	puts1
	ld	hl,#15
	ld	de,#5
	call	goto
	ld	hl,#edge
	call	printf1
	ld	hl,#18
	ld	de,#6
	call	goto
	ld	hl,#wrap
	call	printf1
	ld	hl,#-1
	ld	de,#99
	call	goto
	ld	hl,#'Z'
	push	hl
	ld	a,#1
	call	_putchar
	lda	sp,2(sp)
	ret

puts1:
	push	hl
	ld	a,#1
	call	_puts
	lda	sp,2(sp)
	ret
printf1:
	push	hl
	ld	a,#1
	call	_printf
	lda	sp,2(sp)
	ret
goto:					; gotoxy(HL, DE)
	push	hl
	push	de
	ld	a,#2
	call	_gotoxy
	lda	sp,4(sp)
	ret

	.area	_DATA
junk:	.asciz	"this goes away"
full:	.asciz	"ABCDEFGHIJKLMNOPQRST"
tab:	.asciz	"tab:\tX\t!"
cr:	.asciz	"abc\rX"
bs:	.asciz	"ab\bc"
after:	.asciz	"after null"
edge:	.asciz	"edge"
wrap:	.asciz	"wrap"
