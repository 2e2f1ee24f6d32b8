; The end of a program whose assertion failed, and abort(). Both end it as exit() does, with
; the value a host's shell reports for an aborted program, so a test runner tells them apart
; from a value main returns.

	.module	assert
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	___assert, _abort, _printf, .exit

ABORTED	=	134
LCDC	=	0x40
SCY	=	0x42
SCX	=	0x43
LCD_TEXT	=	0x91		; display on, tiles at 8000, the background: the text screen

; __assert(expr, file, line), which the macro assert calls: the text screen shown unscrolled
; (the display on, the window and the sprites off), the failure written on it, then the end.
___assert:
	xor	a
	ldh	(SCY),a
	ldh	(SCX),a
	ld	a,#LCD_TEXT
	ldh	(LCDC),a
	ld	hl,#.as_text		; printf(text, file, line, expr)
	push	hl
	lda	hl,6(sp)		; file
	call	.as_push_word
	lda	hl,6(sp)		; line
	call	.as_push_word
	lda	hl,12(sp)		; expr
	call	.as_push_word
	ld	a,#4
	call	_printf
_abort:
	ld	hl,#ABORTED
	jp	.exit

; Pushes the word at HL under the return address. Changes A, DE and HL.
.as_push_word:
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	de
	push	hl
	push	de
	ret

	.area	_DATA
.as_text:
	.db	10
	.ascii	"Assertion failed"
	.db	10
	.ascii	"%s:%d"
	.db	10
	.ascii	"%s"
	.db	10, 0
