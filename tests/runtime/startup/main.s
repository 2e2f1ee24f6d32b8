; Writes the exit record the moment main is entered, so the cycle count gbrun gives is the
; time start-up took. Value 0 when the start-up left what main relies on: tile 00 clear, the
; font's blank tile 20 clear, the map at 9800 blank, and this module's global at 0.
	.module	main
	.area	_CODE
	.globl	_main
_main:
	ld	a,(_probe)
	ld	b,a
	ld	hl,#0x8000
	call	.vread
	or	b
	ld	b,a
	ld	hl,#0x8200
	call	.vread
	or	b
	ld	b,a
	ld	hl,#0x9800
	call	.vread
	xor	#0x20
	or	b
	ld	b,a
	ld	hl,#0x9BFF
	call	.vread
	xor	#0x20
	or	b
	ldh	(0xFD),a
	xor	a
	ldh	(0xFE),a
	ld	a,#0xA5
	ldh	(0xFC),a
.stop:
	halt
	nop
	jr	.stop

; A = the video RAM byte at HL, read in a blank period.
.vread:
	ldh	a,(0x41)
	and	#2
	jr	nz,.vread
	ld	a,(hl)
	ret

	.area	_BSS
_probe:	.ds	1
