; printf over a table of calls: each record is the argument count and the arguments, pushed
; in order. Covers every conversion, widths, flags, the edges of 16 bits, a missing
; argument and a null string. main returns what the last call returned (its length).
	.module	printf
	.area	_CODE
	.globl	_main, _printf

	.area	_BSS
count:	.ds	1
next:	.ds	2
sp_save:	.ds	2
result:	.ds	2

	.area	_CODE
_main:
	ld	hl,#calls
one_call:
	ld	a,(hl+)
	or	a
	jr	z,done
	ld	(count),a
	ld	b,a
	ld	(sp_save),sp
push_args:
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	push	de
	dec	b
	jr	nz,push_args
	ld	a,l
	ld	(next),a
	ld	a,h
	ld	(next+1),a
	ld	a,(count)
	call	_printf
	ld	a,l
	ld	(result),a
	ld	a,h
	ld	(result+1),a
	ld	a,(sp_save)
	ld	l,a
	ld	a,(sp_save+1)
	ld	h,a
	ld	sp,hl
	ld	a,(next)
	ld	l,a
	ld	a,(next+1)
	ld	h,a
	jr	one_call
done:
	ld	a,(result)
	ld	l,a
	ld	a,(result+1)
	ld	h,a
	ret

	.area	_DATA
calls:
	.db	5
	.dw	f_signed,0,-1,32767,2
	.db	4
	.dw	f_edges,-32768,-1,256
	.db	5
	.dw	f_hex,0xBEEF,0xBEEF,0x1F,0
	.db	3
	.dw	f_width,42,42
	.db	3
	.dw	f_zeros,-42,s_ab
	.db	4
	.dw	f_left,s_xy,'O','K'
	.db	2
	.dw	f_other,s_end
	.db	2
	.dw	f_missing,7
	.db	3
	.dw	f_narrow,12345,5
	.db	2
	.dw	f_null,0
	.db	6
	.dw	f_small,9,10,99,255,256
	.db	4
	.dw	f_tens,9999,10000,-10000
	.db	2
	.dw	f_last,123
	.db	0

f_signed:	.asciz	"%d|%d|%d|%d\n"
f_edges:	.asciz	"%d|%u|%u\n"
f_hex:	.asciz	"%x|%X|%04x|%x\n"
f_width:	.asciz	"[%5d][%-5d]\n"
f_zeros:	.asciz	"[%05d][%3s]\n"
f_left:	.asciz	"[%-4s][%c%c]\n"
f_other:	.asciz	"%s %% %q\n"
f_missing:	.asciz	"%d,%d,%s|\n"
f_narrow:	.asciz	"[%2d][%02x]\n"
f_null:	.asciz	"(%s)\n"
f_small:	.asciz	"%u,%u,%u,%u,%u\n"
f_tens:	.asciz	"%u,%u,%d\n"
f_last:	.asciz	"[%6u]\n"
s_ab:	.asciz	"ab"
s_xy:	.asciz	"xy"
s_end:	.asciz	"end"
