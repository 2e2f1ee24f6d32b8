; A restart the kit has no use for (RST 0x38 is what running into empty ROM executes) stops
; the program without an exit record: the run must time out, not report a value.
	.module	trap
	.area	_CODE
	.globl	_main, _puts

_main:
	ld	hl,#before
	push	hl
	ld	a,#1
	call	_puts
	lda	sp,2(sp)
	rst	0x38
	ld	hl,#0			; never reached
	ret

	.area	_DATA
before:	.asciz	"before the trap"
