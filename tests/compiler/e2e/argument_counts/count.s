; Routines in assembly for the argument counts: one that returns the count in A, as a
; function with "..." finds it, and one whose parameters are fixed, which never reads A.
	.module	count
	.area	_CODE
	.globl	_words_passed, _second_of_two

_words_passed:
	ld	l,a
	ld	h,#0
	ret

_second_of_two:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret
