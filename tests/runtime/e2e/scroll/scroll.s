; Twenty numbered lines and a last one without a line feed: the screen scrolls by moving
; the map, so the map shows lines 4 to 20 and the last text on the bottom row.
	.module	scroll
	.area	_CODE
	.globl	_main, _printf

	.area	_BSS
n:	.ds	2

	.area	_CODE
_main:
	ld	hl,#1
next:
	ld	a,l
	ld	(n),a
	ld	a,h
	ld	(n+1),a
	ld	de,#line
	push	de
	push	hl
	ld	a,#2
	call	_printf
	lda	sp,4(sp)
	ld	a,(n)
	inc	a
	ld	l,a
	ld	h,#0
	cp	#21
	jr	nz,next
	ld	hl,#last
	push	hl
	ld	a,#1
	call	_printf
	lda	sp,2(sp)
	ld	hl,#0
	ret

	.area	_DATA
line:	.asciz	"line %d\n"
last:	.asciz	"the end"
