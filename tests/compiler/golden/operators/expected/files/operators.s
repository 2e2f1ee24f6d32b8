	; Quarnel Z80 for GameBoy.
	; Coder   : 
	; Version : 
	; Date    : 

	; Standard subroutines.

	.globl	.gchar,.gint,.pchar,.pint,.bool
	.globl	.sxt
	.globl	.or,.and,.xor
	.globl	.eq,.ne,.gt,.le,.ge,.lt,.uge,.ult,.ugt,.ule
	.globl	.asr,.asl
	.globl	.sub,.neg,.com,.lneg,.mul,.div
	.globl	.case

	.title	operators
	.module	operators

	.area	_CODE
_main:

		LD	HL,(_k)
	LD	(_j),HL
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.sub
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#3
	POP	DE
	CALL	.mul
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#4
	POP	DE
	CALL	.div
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#5
	POP	DE
	CALL	.div
	PUSH	HL
	PUSH	DE
	POP	HL
	POP	DE
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.asr
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.asl
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#3
	POP	DE
	CALL	.and
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#4
	POP	DE
	CALL	.xor
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#5
	POP	DE
	CALL	.or
	LD	(_i),HL
		LD	HL,(_j)
	LD	A,H
	OR	L
	JP	Z,.2
		LD	HL,(_k)
	JP	.3
.2:

	LD	HL,#1
.3:

	LD	(_i),HL
		LD	HL,(_j)
	LD	A,H
	OR	L
	JP	Z,.4
		LD	HL,(_k)
	JP	.5
.4:

		LD	A,(_c)
	CALL	.sxt
	LD	A,H
	OR	L
	JP	Z,.6
	LD	HL,#1
	JP	.7
.6:

	LD	HL,#2
.7:

.5:

	LD	(_i),HL
		LD	HL,(_j)
	LD	A,H
	OR	L
	JP	NZ,.8
		LD	HL,(_k)
.8:

	CALL	.bool
	LD	A,H
	OR	L
	JP	NZ,.9
		LD	A,(_c)
	CALL	.sxt
.9:

	CALL	.bool
	LD	(_i),HL
		LD	HL,(_j)
	LD	A,H
	OR	L
	JP	Z,.10
		LD	HL,(_k)
.10:

	CALL	.bool
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	PUSH	HL
		LD	A,(_c)
	CALL	.sxt
	PUSH	HL
	LD	HL,#7
	POP	DE
	CALL	.and
	POP	DE
	CALL	.xor
	POP	DE
	CALL	.or
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	CALL	.eq
	PUSH	HL
		LD	A,(_c)
	CALL	.sxt
	POP	DE
	CALL	.eq
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	CALL	.ne
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	CALL	.lt
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	CALL	.le
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	CALL	.gt
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	CALL	.ge
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.asr
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.asl
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.sub
	LD	(_i),HL
		LD	HL,(_j)
	PUSH	HL
		LD	HL,(_k)
	POP	DE
	CALL	.mul
	PUSH	HL
	LD	HL,#3
	POP	DE
	CALL	.div
	PUSH	HL
	LD	HL,#4
	POP	DE
	CALL	.div
	PUSH	HL
	PUSH	DE
	POP	HL
	POP	DE
	LD	(_i),HL
		LD	HL,(_j)
	CALL	.neg
	LD	(_i),HL
		LD	HL,(_j)
	CALL	.com
	LD	(_i),HL
		LD	HL,(_j)
	CALL	.lneg
	LD	(_i),HL
		LD	HL,(_j)
	INC	HL
	LD	(_j),HL
	LD	(_i),HL
		LD	HL,(_j)
	DEC	HL
	LD	(_j),HL
	LD	(_i),HL
		LD	HL,(_j)
	INC	HL
	LD	(_j),HL
	DEC	HL
	LD	(_i),HL
		LD	HL,(_j)
	DEC	HL
	LD	(_j),HL
	INC	HL
	LD	(_i),HL
	LD	HL,#300
	LD	A,L
	LD	(_c),A
		LD	HL,(_j)
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.mul
	LD	(_i),HL
		LD	HL,(_j)
	LD	(_i),HL
		LD	HL,(_k)
		LD	HL,(_i)
	JP	.1
.1:

	RET
	.area	_DATA
	.globl	_i
	.area	_BSS
_i:
	.ds	2
	.globl	_j
_j:
	.ds	2
	.globl	_k
_k:
	.ds	2
	.globl	_c
_c:
	.ds	1
	.globl	_main

; 0 error(s) in compilation
; literal pool : 0
; global pool : 110
