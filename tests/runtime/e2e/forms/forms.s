; The forms the CPU lacks, as the assembler writes them: EX (SP),HL through RST 0x08,
; LD HL,(nn) and LD (nn),HL through A, stack adjustments beyond one ADD SP, and the
; compiler's indirect call. main returns the number of the first check that failed, 0 if
; none did.
	.module	forms
	.area	_CODE
	.globl	_main, _puts

	.area	_BSS
word:	.ds	2
sp_start:	.ds	2
sp_now:	.ds	2
called:	.ds	1

	.area	_CODE
_main:
	ld	(sp_start),sp

	; 1-2: EX (SP),HL swaps HL with the top word and keeps BC, DE, AF
	ld	hl,#0x1234
	push	hl
	ld	hl,#0xABCD
	ld	bc,#0x1111
	ld	de,#0x2222
	ld	a,#0x33
	scf
	ex	(sp),hl
	jr	nc,fail1
	cp	#0x33
	jr	nz,fail1
	pop	hl
	ld	a,h			; the stack got the old HL
	cp	#0xAB
	jr	nz,fail2
	ld	a,b
	cp	#0x11
	jr	nz,fail1
	ld	a,c
	cp	#0x11
	jr	nz,fail1
	ld	a,d
	cp	#0x22
	jr	nz,fail1
	ld	a,e
	cp	#0x22
	jr	nz,fail1
	jr	check3
fail1:
	ld	hl,#1
	ret
fail2:
	ld	hl,#2
	ret

	; 3: the new HL is the old top word
check3:
	ld	hl,#0x5678
	push	hl
	ld	hl,#0
	ex	(sp),hl
	pop	de
	ld	a,h
	cp	#0x56
	jr	nz,fail3
	ld	a,l
	cp	#0x78
	jr	nz,fail3
	ld	a,e
	or	d
	jr	z,check4
fail3:
	ld	hl,#3
	ret

	; 4: LD (nn),HL and LD HL,(nn) move the word and keep BC, DE and the carry
check4:
	ld	hl,#0xBEEF
	ld	bc,#0x4444
	ld	de,#0x5555
	scf
	ld	(word),hl
	ld	hl,#0
	ld	hl,(word)
	jr	nc,fail4
	ld	a,h
	cp	#0xBE
	jr	nz,fail4
	ld	a,l
	cp	#0xEF
	jr	nz,fail4
	ld	a,(word+1)
	cp	#0xBE
	jr	nz,fail4
	ld	a,b
	and	c
	cp	#0x44
	jr	nz,fail4
	ld	a,d
	and	e
	cp	#0x55
	jr	z,check5
fail4:
	ld	hl,#4
	ret

	; 5: adjustments of several hundred bytes keep HL and DE and come back to the start
check5:
	ld	hl,#0x7777
	ld	de,#0x8888
	lda	sp,-300(sp)
	lda	sp,-1000(sp)
	lda	sp,1300(sp)
	lda	sp,-129(sp)
	lda	sp,129(sp)
	ld	a,h
	and	l
	cp	#0x77
	jr	nz,fail5
	ld	a,d
	and	e
	cp	#0x88
	jr	nz,fail5
	ld	(sp_now),sp
	ld	a,(sp_now)
	ld	b,a
	ld	a,(sp_start)
	cp	b
	jr	nz,fail5
	ld	a,(sp_now+1)
	ld	b,a
	ld	a,(sp_start+1)
	cp	b
	jr	z,check6
fail5:
	ld	hl,#5
	ret

	; 6: LDA HL,k(SP) gives the address of a stack slot
check6:
	ld	hl,#0x9999
	push	hl
	ld	hl,#0x6666
	push	hl
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	de
	pop	de
	ld	a,h
	and	l
	cp	#0x99
	jr	z,check7
	ld	hl,#6
	ret

	; 7: the compiler's indirect call: target on the stack, LD HL,#$+5, EX (SP),HL, JP (HL)
check7:
	ld	hl,#target
	push	hl
	ld	hl,#$+5
	ex	(sp),hl
	jp	(hl)
	ld	a,(called)
	cp	#1
	jr	nz,fail7
	ld	a,h
	cp	#0x42
	jr	nz,fail7
	ld	(sp_now),sp
	ld	a,(sp_now)
	ld	b,a
	ld	a,(sp_start)
	cp	b
	jr	z,passed
fail7:
	ld	hl,#7
	ret

target:
	ld	a,#1
	ld	(called),a
	ld	hl,#0x4242
	ret

passed:
	ld	hl,#ok
	push	hl
	ld	a,#1
	call	_puts
	lda	sp,2(sp)
	ld	hl,#0
	ret

	.area	_DATA
ok:	.asciz	"forms ok"
