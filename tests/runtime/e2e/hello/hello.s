; A hand-written program: puts and printf on the screen, then main's value in the exit record.
	.module	hello
	.area	_CODE
	.globl	_main, _puts, _printf

_main:
	ld	hl,#greeting
	push	hl
	ld	a,#1
	call	_puts
	lda	sp,2(sp)
	ld	hl,#sum			; printf("%d + %d = %d\n", 2, 3, 5)
	push	hl
	ld	hl,#2
	push	hl
	ld	hl,#3
	push	hl
	ld	hl,#5
	push	hl
	ld	a,#4
	call	_printf
	lda	sp,8(sp)
	ld	hl,#0x012A		; exit value 42 in the low byte
	ret

	.area	_DATA
greeting:
	.asciz	"Hello from assembly"
sum:
	.asciz	"%d + %d = %d\n"
