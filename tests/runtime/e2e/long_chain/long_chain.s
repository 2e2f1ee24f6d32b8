; The long routines chained as one-pass compiled code chains them, with longs in locals and
; left operands on the stack between other values, every offset counted as the stack moves:
;
;	long fact, q, r; int i;
;	fact = 1;
;	for (i = 1; i <= 12; i++) fact = fact * i;
;	q = fact / 1000; r = fact % 1000;
;	printf("%ld\n", fact); printf("%ld %ld\n", q, r);
;	printf("%ld\n", -fact >> 4); printf("%lx\n", fact << 3);
;	return (-fact < fact) + 2 * (fact != 0) + 4 * (fact >= q);
;
; The locals: fact at 0(SP), q at 4, r at 8, i at 12, when nothing else is pushed.
	.module	long_chain
	.area	_CODE
	.globl	_main, _printf
	.globl	.gint, .pint, .le, .lget, .lput, .lsxt, .lmul, .ldiv, .lmod, .lminus
	.globl	.lasr, .lasl, .llt, .lbool, .lge

_main:
	lda	sp,-14(sp)
	ld	hl,#0			; fact = 1
	add	hl,sp
	push	hl
	ld	de,#0
	ld	hl,#1
	call	.lput
	ld	hl,#12			; i = 1
	add	hl,sp
	push	hl
	ld	hl,#1
	pop	de
	call	.pint
loop:
	ld	hl,#12			; i <= 12
	add	hl,sp
	call	.gint
	push	hl
	ld	hl,#12
	pop	de
	call	.le
	ld	a,h
	or	l
	jp	z,done
	ld	hl,#0			; fact = fact * i
	add	hl,sp
	push	hl
	ld	hl,#2
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	hl,#18
	add	hl,sp
	call	.gint
	call	.lsxt
	call	.lmul
	call	.lput
	ld	hl,#12			; i++
	add	hl,sp
	push	hl
	call	.gint
	inc	hl
	pop	de
	call	.pint
	jp	loop
done:
	ld	hl,#4			; q = fact / 1000
	add	hl,sp
	push	hl
	ld	hl,#2
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	de,#0
	ld	hl,#1000
	call	.ldiv
	call	.lput
	ld	hl,#8			; r = fact % 1000
	add	hl,sp
	push	hl
	ld	hl,#2
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	de,#0
	ld	hl,#1000
	call	.lmod
	call	.lput
	ld	hl,#f_long		; printf("%ld\n", fact)
	push	hl
	ld	hl,#2
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	a,#3
	call	_printf
	lda	sp,6(sp)
	ld	hl,#f_two		; printf("%ld %ld\n", q, r)
	push	hl
	ld	hl,#6
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	hl,#14
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	a,#5
	call	_printf
	lda	sp,10(sp)
	ld	hl,#f_long		; printf("%ld\n", -fact >> 4)
	push	hl
	ld	hl,#2
	add	hl,sp
	call	.lget
	call	.lminus
	push	de
	push	hl
	ld	hl,#4
	call	.lasr
	push	de
	push	hl
	ld	a,#3
	call	_printf
	lda	sp,6(sp)
	ld	hl,#f_hex		; printf("%lx\n", fact << 3)
	push	hl
	ld	hl,#2
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	hl,#3
	call	.lasl
	push	de
	push	hl
	ld	a,#3
	call	_printf
	lda	sp,6(sp)
	ld	hl,#0			; -fact < fact
	add	hl,sp
	call	.lget
	call	.lminus
	push	de
	push	hl
	ld	hl,#4
	add	hl,sp
	call	.lget
	call	.llt
	push	hl
	ld	hl,#2			; + 2 * (fact != 0)
	add	hl,sp
	call	.lget
	call	.lbool
	add	hl,hl
	pop	de
	add	hl,de
	push	hl
	ld	hl,#2			; + 4 * (fact >= q)
	add	hl,sp
	call	.lget
	push	de
	push	hl
	ld	hl,#10
	add	hl,sp
	call	.lget
	call	.lge
	add	hl,hl
	add	hl,hl
	pop	de
	add	hl,de
	lda	sp,14(sp)
	ret

	.area	_DATA
f_long:	.asciz	"%ld\n"
f_two:	.asciz	"%ld %ld\n"
f_hex:	.asciz	"%lx\n"
