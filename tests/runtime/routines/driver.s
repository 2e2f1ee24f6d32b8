; Runs every run-time routine over the operand lists of expect.s (written by the host model)
; and compares each result with the model's. Also checks that every routine leaves SP as it
; found it. Prints the number of checks and failures and the first failure; main returns
; the number of failures (at most 255).

	.module	driver
	.area	_CODE
	.globl	_main, _printf, tests

	.area	_BSS
rec:
r_routine:	.ds	2
r_kind:	.ds	1
r_nleft:	.ds	1
r_nright:	.ds	1
r_pad:	.ds	1
r_left:	.ds	2
r_right:	.ds	2
r_expect:	.ds	2
next_rec:	.ds	2
expect_at:	.ds	2
index_i:	.ds	1
index_j:	.ds	1
left:	.ds	2
right:	.ds	2
got_hl:	.ds	2
got_two:	.ds	2
sp_before:	.ds	2
sp_after:	.ds	2
cell:	.ds	2
checks:	.ds	2
fails:	.ds	2
first_routine:	.ds	2
first_i:	.ds	2
first_j:	.ds	2
first_hl:	.ds	2
first_two:	.ds	2
first_want:	.ds	2

	.area	_CODE
_main:
	ld	hl,#tests
next_record:
	ld	de,#rec
	ld	b,#12
copy_record:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	b
	jr	nz,copy_record
	ld	a,l
	ld	(next_rec),a
	ld	a,h
	ld	(next_rec+1),a
	ld	a,(r_routine)
	ld	b,a
	ld	a,(r_routine+1)
	or	b
	jp	z,report
	ld	a,(r_expect)
	ld	(expect_at),a
	ld	a,(r_expect+1)
	ld	(expect_at+1),a
	xor	a
	ld	(index_i),a
loop_i:
	xor	a
	ld	(index_j),a
loop_j:
	ld	a,(index_i)		; left = r_left[i]
	ld	hl,#r_left
	call	element
	ld	a,l
	ld	(left),a
	ld	a,h
	ld	(left+1),a
	ld	a,(index_j)		; right = r_right[j]
	ld	hl,#r_right
	call	element
	ld	a,l
	ld	(right),a
	ld	a,h
	ld	(right+1),a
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
	ld	a,(next_rec)
	ld	l,a
	ld	a,(next_rec+1)
	ld	h,a
	jr	next_record

; HL = the word A of the list whose address is stored at HL.
element:
	push	af
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	af
	ld	e,a
	ld	d,#0
	add	hl,de
	add	hl,de
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret

; Sets the registers up for the record's kind, calls the routine, keeps what it left.
run_one:
	ld	(sp_before),sp
	ld	hl,#returned
	push	hl
	ld	a,(r_routine)
	ld	l,a
	ld	a,(r_routine+1)
	ld	h,a
	push	hl			; the routine's address, taken by the RET below
	ld	a,#0xA5			; the cell of Store starts as A5A5
	ld	(cell),a
	ld	(cell+1),a
	ld	a,(r_kind)
	cp	#2
	jr	z,setup_unary
	cp	#3
	jr	z,setup_extend
	cp	#4
	jr	z,setup_fetch
	cp	#5
	jr	z,setup_store
	ld	a,(left)		; binary: DE = left, HL = right
	ld	e,a
	ld	a,(left+1)
	ld	d,a
	ld	a,(right)
	ld	l,a
	ld	a,(right+1)
	ld	h,a
	ret
setup_unary:
	ld	a,(left)
	ld	l,a
	ld	a,(left+1)
	ld	h,a
	ld	de,#0x5A5A
	ret
setup_extend:
	ld	hl,#0x5A5A
	ld	a,(left)
	ret
setup_fetch:
	ld	a,(left)
	ld	(cell),a
	ld	a,(left+1)
	ld	(cell+1),a
	ld	hl,#cell
	ret
setup_store:
	ld	de,#cell
	ld	a,(left)
	ld	l,a
	ld	a,(left+1)
	ld	h,a
	ret
returned:
	ld	(sp_after),sp
	ld	a,l
	ld	(got_hl),a
	ld	a,h
	ld	(got_hl+1),a
	ld	a,(r_kind)
	cp	#5
	jr	z,keep_cell
	ld	a,e
	ld	(got_two),a
	ld	a,d
	ld	(got_two+1),a
	ret
keep_cell:
	ld	a,(cell)
	ld	(got_two),a
	ld	a,(cell+1)
	ld	(got_two+1),a
	ret

; Compares what the routine left with the next expected result(s); counts checks and fails.
compare:
	ld	hl,#checks
	inc	(hl)
	jr	nz,count_done
	inc	hl
	inc	(hl)
count_done:
	ld	c,#0			; C: this check failed
	ld	a,(expect_at)
	ld	l,a
	ld	a,(expect_at+1)
	ld	h,a
	ld	a,(hl+)			; DE = expected HL
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	ld	a,(got_hl)
	cp	e
	jr	nz,bad_hl
	ld	a,(got_hl+1)
	cp	d
	jr	z,hl_ok
bad_hl:
	ld	c,#1
hl_ok:
	ld	a,(r_kind)
	cp	#1
	jr	z,check_two
	cp	#5
	jr	nz,check_sp
check_two:
	ld	a,(hl+)
	ld	b,a
	ld	a,(got_two)
	cp	b
	jr	nz,bad_two
	ld	a,(hl)
	ld	b,a
	ld	a,(got_two+1)
	cp	b
	jr	z,two_ok
bad_two:
	ld	c,#1
two_ok:
	inc	hl
check_sp:
	ld	a,l
	ld	(expect_at),a
	ld	a,h
	ld	(expect_at+1),a
	ld	a,(sp_before)
	ld	b,a
	ld	a,(sp_after)
	cp	b
	jr	z,sp_low_ok
	ld	c,#1
sp_low_ok:
	ld	a,(sp_before+1)
	ld	b,a
	ld	a,(sp_after+1)
	cp	b
	jr	z,sp_ok
	ld	c,#1
sp_ok:
	ld	a,c
	or	a
	ret	z
	ld	hl,#fails
	ld	a,(hl+)
	or	(hl)
	jr	nz,count_fail		; keep the first failure only
	ld	a,(r_routine)
	ld	(first_routine),a
	ld	a,(r_routine+1)
	ld	(first_routine+1),a
	ld	a,(index_i)
	ld	(first_i),a
	ld	a,(index_j)
	ld	(first_j),a
	ld	a,(got_hl)
	ld	(first_hl),a
	ld	a,(got_hl+1)
	ld	(first_hl+1),a
	ld	a,(got_two)
	ld	(first_two),a
	ld	a,(got_two+1)
	ld	(first_two+1),a
	ld	a,e
	ld	(first_want),a
	ld	a,d
	ld	(first_want+1),a
count_fail:
	ld	hl,#fails
	inc	(hl)
	ret	nz
	inc	hl
	inc	(hl)
	ret

report:
	ld	hl,#summary
	push	hl
	ld	a,(checks)
	ld	l,a
	ld	a,(checks+1)
	ld	h,a
	push	hl
	ld	a,(fails)
	ld	l,a
	ld	a,(fails+1)
	ld	h,a
	push	hl
	ld	a,#3
	call	_printf
	lda	sp,6(sp)
	ld	a,(fails)
	ld	l,a
	ld	a,(fails+1)
	ld	h,a
	or	l
	ret	z
	ld	hl,#detail
	push	hl
	ld	b,#6
	ld	hl,#first_routine
push_detail:
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a
	push	de
	dec	b
	jr	nz,push_detail
	ld	a,#7
	call	_printf
	lda	sp,14(sp)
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
	.asciz	"first: %x\ni=%u j=%u\nhl=%x two=%x\nwant hl=%x\n"
