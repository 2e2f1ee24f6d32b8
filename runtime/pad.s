; Buttons and time: joypad(), joypad_pressed(), waitpad(mask), delay(ms).

	.module	pad
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_joypad, _joypad_pressed, _waitpad, _delay, .double_speed

	.area	_BSS
.pad_last:	.ds	1		; the buttons held at the last joypad_pressed()

	.area	_CODE

P1	=	0x00		; high-page offset of the joypad register

; joypad(): the buttons held now, one bit each: right 01, left 02, up 04, down 08,
; A 10, B 20, select 40, start 80 (the masks of gb.h).
_joypad:
	ld	a,#0x20			; select the direction keys
	ldh	(P1),a
	ldh	a,(P1)			; the lines settle over a few reads
	ldh	a,(P1)
	cpl
	and	#0x0F
	ld	b,a
	ld	a,#0x10			; select the buttons
	ldh	(P1),a
	ldh	a,(P1)
	ldh	a,(P1)
	ldh	a,(P1)
	ldh	a,(P1)
	ldh	a,(P1)
	ldh	a,(P1)
	cpl
	and	#0x0F
	swap	a
	or	b
	ld	l,a
	ld	h,#0
	ld	a,#0x30			; select neither
	ldh	(P1),a
	ret

; joypad_pressed(): the buttons held now that were not held at the previous call: called
; once a frame, the buttons pressed since the last frame.
_joypad_pressed:
	call	_joypad
	ld	a,(.pad_last)
	cpl
	and	l
	ld	b,a
	ld	a,l
	ld	(.pad_last),a
	ld	l,b
	ret

; waitpad(mask): waits until one of the buttons in mask is held; returns those held.
_waitpad:
	lda	hl,2(sp)
	ld	a,(hl)
	ld	e,a
.wp_poll:
	push	de
	call	_joypad
	pop	de
	ld	a,l
	and	e
	jr	z,.wp_poll
	ld	l,a
	ret

; delay(ms): waits about ms milliseconds (0 to 65535). With interrupts off, one round of the
; inner loop is 5 cycles of 1.048576 MHz, and each millisecond takes 5 * 206 + 19 of them; at
; double speed (colour.s) the inner loop runs twice a millisecond.
_delay:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)
.dl_ms:
	ld	a,d
	or	e
	ret	z
	ld	a,(.double_speed)
	inc	a
	ld	c,a
.dl_round:
	ld	b,#206
.dl_inner:
	nop
	dec	b
	jr	nz,.dl_inner
	dec	c
	jr	nz,.dl_round
	dec	de
	jr	.dl_ms
