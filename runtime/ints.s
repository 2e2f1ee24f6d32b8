; IME cannot be read back, so .ints_on mirrors it: every routine that must not be cut short
; (a write to video RAM after the check of STAT, a palette's) turns interrupts off around it
; and back on only when the program had them on. A module of its own, so that those routines
; need not bring the interrupt dispatch.

	.module	ints
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.ints_on, .ints_restore

	.area	_BSS
.ints_on:	.ds	1		; 1 while the program has interrupts on

	.area	_CODE
; Turns interrupts back on when the program has them on; a caller that turned them off with
; DI ends its critical part with this. Changes A and the flags.
.ints_restore:
	ld	a,(.ints_on)
	or	a
	ret	z
	ei
	ret
