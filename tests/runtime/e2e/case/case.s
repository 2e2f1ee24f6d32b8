; Switch dispatch through .case: three tables (several cases, only a default, a default that
; is the exit label), values at the edges of 16 bits, and the stack left as found. Each
; result is printed; main returns 1 if SP moved.
	.module	case
	.area	_CODE
	.globl	_main, _printf, .case

	.area	_BSS
sp_start:	.ds	2
sp_now:	.ds	2
index:	.ds	1
r_many:	.ds	2
r_default:	.ds	2

	.area	_CODE
_main:
	ld	(sp_start),sp
	xor	a
	ld	(index),a
next_value:
	ld	a,(index)
	ld	l,a
	ld	h,#0
	add	hl,hl
	ld	de,#values
	add	hl,de
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = values[index]
	push	hl
	push	hl
	call	switch_many
	ld	a,l
	ld	(r_many),a
	ld	a,h
	ld	(r_many+1),a
	pop	hl
	call	switch_default
	ld	a,l
	ld	(r_default),a
	ld	a,h
	ld	(r_default+1),a
	pop	hl
	call	switch_one
	push	hl
	pop	bc			; BC = result of switch_one
	ld	hl,#line		; printf("%d %d %d\n", many, default, one)
	push	hl
	ld	a,(r_many)
	ld	l,a
	ld	a,(r_many+1)
	ld	h,a
	push	hl
	ld	a,(r_default)
	ld	l,a
	ld	a,(r_default+1)
	ld	h,a
	push	hl
	push	bc
	ld	a,#4
	call	_printf
	lda	sp,8(sp)
	ld	hl,#index
	inc	(hl)
	ld	a,(hl)
	cp	#VALUE_COUNT
	jr	nz,next_value
	ld	(sp_now),sp
	ld	a,(sp_now)
	ld	b,a
	ld	a,(sp_start)
	cp	b
	jr	nz,moved
	ld	a,(sp_now+1)
	ld	b,a
	ld	a,(sp_start+1)
	cp	b
	jr	nz,moved
	ld	hl,#0
	ret
moved:
	ld	hl,#1
	ret

; The compiler's form: table address pushed, value in HL, then a jump to .case.
switch_many:
	ld	d,h
	ld	e,l
	ld	hl,#table_many
	push	hl
	ld	h,d
	ld	l,e
	jp	.case
many_1:	ld	hl,#10
	ret
many_5:	ld	hl,#50
	ret
many_m3:
	ld	hl,#-30
	ret
many_max:
	ld	hl,#32767
	ret
many_min:
	ld	hl,#-32768
	ret
many_0:	ld	hl,#1000
	ret
many_def:
	ld	hl,#99
	ret

switch_default:
	ld	d,h
	ld	e,l
	ld	hl,#table_default
	push	hl
	ld	h,d
	ld	l,e
	jp	.case
default_only:
	ld	hl,#-1
	ret

; One case and no default: the default label is the code after the switch.
switch_one:
	ld	d,h
	ld	e,l
	ld	hl,#table_one
	push	hl
	ld	h,d
	ld	l,e
	jp	.case
one_256:
	ld	hl,#256
	ret
one_after:
	ld	hl,#0
	ret

	.area	_DATA
VALUE_COUNT	=	9
values:
	.dw	1,5,-3,32767,-32768,0,256,2,-1
table_many:
	.dw	1,many_1,5,many_5,-3,many_m3,32767,many_max
	.dw	-32768,many_min,0,many_0
	.dw	many_def,0
table_default:
	.dw	default_only,0
table_one:
	.dw	256,one_256
	.dw	one_after,0
line:
	.asciz	"%d %d %d\n"
