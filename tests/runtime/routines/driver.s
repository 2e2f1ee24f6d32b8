; Runs every run-time routine of expect.s (written by the host model) over its operand lists
; and compares each result with the model's. Also checks that every routine leaves SP as it
; was before the operands were pushed: a long operand on the stack is the routine's to remove.
; Prints the number of checks and failures and the first failure; main returns the number of
; failures (at most 255).
;
; A record of expect.s: routine, kind, left count, right count, sizes, checks, 0, left list,
; right list, results. Sizes bit 0: the left list holds longs (else words), bit 1: the right
; one. Checks, each a word of the results in this order: bit 0 HL, bit 1 DE, bit 2 the
; cell's low word, bit 3 its high word.

	.module	driver
	.area	_CODE
	.globl	_main, _printf, tests

BINARY	=	0	; DE = left, HL = right; a long left is pushed, a long right is DE:HL
UNARY	=	1	; HL = left (DE:HL for a long)
EXTEND	=	2	; A = low byte of left
FETCH	=	3	; the cell holds left, HL = its address
STORE	=	4	; HL = left, DE = address of the cell; for a long, DE:HL = left, the address pushed

	.area	_BSS
rec:
r_routine:	.ds	2
r_kind:	.ds	1
r_nleft:	.ds	1
r_nright:	.ds	1
r_sizes:	.ds	1
r_checks:	.ds	1
r_pad:	.ds	1
r_left:	.ds	2
r_right:	.ds	2
r_expect:	.ds	2
REC_SIZE	=	14
next_rec:	.ds	2
expect_at:	.ds	2
index_i:	.ds	1
index_j:	.ds	1
left:	.ds	4
right:	.ds	4
got:					; what the routine left, in the order of the check bits
got_hl:	.ds	2
got_de:	.ds	2
got_cell:	.ds	4
cell:	.ds	4
sp_before:	.ds	2
sp_after:	.ds	2
checks:	.ds	2
fails:	.ds	2
first_routine:	.ds	2
first_i:	.ds	2
first_j:	.ds	2
first_hl:	.ds	2
first_de:	.ds	2
first_want:	.ds	4
first_want_now:	.ds	4

	.area	_CODE
_main:
	ld	hl,#tests
next_record:
	ld	de,#rec
	ld	b,#REC_SIZE
copy_record:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	b
	jr	nz,copy_record
	ld	(next_rec),hl
	ld	hl,(r_routine)
	ld	a,h
	or	l
	jp	z,report
	ld	hl,(r_expect)
	ld	(expect_at),hl
	xor	a
	ld	(index_i),a
loop_i:
	xor	a
	ld	(index_j),a
loop_j:
	ld	hl,(r_left)		; left = r_left[i]
	ld	a,(r_sizes)
	and	#1
	ld	b,a
	ld	a,(index_i)
	ld	de,#left
	call	element
	ld	hl,(r_right)		; right = r_right[j]
	ld	a,(r_sizes)
	and	#2
	ld	b,a
	ld	a,(index_j)
	ld	de,#right
	call	element
	call	run_one
	call	compare
	ld	hl,#index_j
	inc	(hl)
	ld	a,(r_nright)
	cp	(hl)
	jr	nz,loop_j
	ld	hl,#index_i
	inc	(hl)
	ld	a,(r_nleft)
	cp	(hl)
	jr	nz,loop_i
	ld	hl,(next_rec)
	jr	next_record

; Element A of the list at HL (longs when B is not 0, else words) to the four bytes at DE;
; a word gets a high word of 0.
element:
	ld	c,a
	ld	a,b
	ld	b,#0
	add	hl,bc
	add	hl,bc
	or	a
	jr	z,element_word
	add	hl,bc
	add	hl,bc
	ld	b,#4
element_copy:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	b
	jr	nz,element_copy
	ret
element_word:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl)
	ld	(de),a
	inc	de
	xor	a
	ld	(de),a
	inc	de
	ld	(de),a
	ret

; Sets the stack and the registers up for the record's kind, calls the routine, keeps what
; it left.
run_one:
	ld	(sp_before),sp
	ld	a,#0xA5			; the cell starts as A5A5A5A5
	ld	hl,#cell
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl),a
	ld	a,(r_sizes)
	rra				; carry: the left operand is a long
	jr	nc,push_done
	ld	a,(r_kind)
	cp	#STORE
	jr	z,push_cell
	cp	#BINARY
	jr	nz,push_done
	ld	hl,(left+2)		; the left long: high word first
	push	hl
	ld	hl,(left)
	push	hl
	jr	push_done
push_cell:
	ld	hl,#cell
	push	hl
push_done:
	ld	hl,#returned
	push	hl
	ld	hl,(r_routine)
	push	hl			; the routine's address, taken by the RET below
	ld	a,(r_kind)
	cp	#UNARY
	jr	z,setup_unary
	cp	#EXTEND
	jr	z,setup_extend
	cp	#FETCH
	jr	z,setup_fetch
	cp	#STORE
	jr	z,setup_store
	ld	de,(left)		; binary
	ld	a,(r_sizes)
	bit	0,a
	jr	z,binary_right
	ld	de,#0x5A5A		; a long left is on the stack
binary_right:
	bit	1,a
	jr	z,binary_word
	ld	de,(right+2)
binary_word:
	ld	hl,(right)
	ret
setup_unary:
	ld	de,#0x5A5A
	ld	a,(r_sizes)
	rra
	jr	nc,unary_word
	ld	de,(left+2)
unary_word:
	ld	hl,(left)
	ret
setup_extend:
	ld	de,#0x5A5A
	ld	hl,#0x5A5A
	ld	a,(left)
	ret
setup_fetch:
	ld	hl,(left)
	ld	(cell),hl
	ld	a,(r_sizes)
	rra
	jr	nc,fetch_word
	ld	hl,(left+2)
	ld	(cell+2),hl
fetch_word:
	ld	de,#0x5A5A
	ld	hl,#cell
	ret
setup_store:
	ld	de,#cell
	ld	a,(r_sizes)
	rra
	jr	nc,store_word
	ld	de,(left+2)		; the cell's address is on the stack
store_word:
	ld	hl,(left)
	ret
returned:
	ld	(sp_after),sp
	ld	(got_hl),hl
	ld	(got_de),de
	ld	hl,(cell)
	ld	(got_cell),hl
	ld	hl,(cell+2)
	ld	(got_cell+2),hl
	ld	hl,(sp_before)		; put SP back whatever the routine did to it
	ld	sp,hl
	ret

; Compares the words the checks name with the next expected ones; counts checks and fails.
compare:
	ld	hl,#checks
	inc	(hl)
	jr	nz,count_done
	inc	hl
	inc	(hl)
count_done:
	ld	hl,(expect_at)
	ld	a,(hl+)			; the first two expected words, for the report
	ld	(first_want_now),a
	ld	a,(hl+)
	ld	(first_want_now+1),a
	ld	a,(hl+)
	ld	(first_want_now+2),a
	ld	a,(hl-)
	ld	(first_want_now+3),a
	dec	hl
	dec	hl
	ld	de,#got
	ld	a,(r_checks)
	ld	b,a
	ld	c,#0			; C: this check failed
	ld	a,#4
check_word:
	push	af
	srl	b
	jr	nc,check_skip
	ld	a,(de)
	cp	(hl)
	jr	z,check_low_ok
	ld	c,#1
check_low_ok:
	inc	de
	inc	hl
	ld	a,(de)
	cp	(hl)
	jr	z,check_high_ok
	ld	c,#1
check_high_ok:
	inc	de
	inc	hl
	jr	check_next
check_skip:
	inc	de
	inc	de
check_next:
	pop	af
	dec	a
	jr	nz,check_word
	ld	(expect_at),hl
	ld	hl,(sp_after)		; SP as before the operands were pushed
	ld	a,(sp_before)
	cp	l
	jr	z,sp_low_ok
	ld	c,#1
sp_low_ok:
	ld	a,(sp_before+1)
	cp	h
	jr	z,sp_ok
	ld	c,#1
sp_ok:
	ld	a,c
	or	a
	ret	z
	ld	hl,(fails)
	ld	a,h
	or	l
	jr	nz,count_fail		; keep the first failure only
	ld	hl,(r_routine)
	ld	(first_routine),hl
	ld	a,(index_i)
	ld	(first_i),a
	ld	a,(index_j)
	ld	(first_j),a
	ld	hl,(got_hl)
	ld	(first_hl),hl
	ld	hl,(got_de)
	ld	(first_de),hl
	ld	hl,(first_want_now)
	ld	(first_want),hl
	ld	hl,(first_want_now+2)
	ld	(first_want+2),hl
count_fail:
	ld	hl,(fails)
	inc	hl
	ld	(fails),hl
	ret

report:
	ld	hl,#summary
	push	hl
	ld	hl,(checks)
	push	hl
	ld	hl,(fails)
	push	hl
	ld	a,#3
	call	_printf
	lda	sp,6(sp)
	ld	hl,(fails)
	ld	a,h
	or	l
	ret	z
	ld	hl,#detail
	push	hl
	ld	b,#7
	ld	hl,#first_routine
push_detail:
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	push	de
	dec	b
	jr	nz,push_detail
	ld	a,#8
	call	_printf
	lda	sp,16(sp)
	ld	a,(fails+1)
	or	a
	ld	a,(fails)
	jr	z,small
	ld	a,#255
small:
	ld	l,a
	ld	h,#0
	ret

	.area	_DATA
summary:
	.asciz	"%u checks\n%u failed\n"
detail:
	.asciz	"first: %x\ni=%u j=%u\nhl=%x de=%x\nwant %x %x\n"
