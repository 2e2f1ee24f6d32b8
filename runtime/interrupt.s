; Interrupts: the dispatch behind the vectors, the run-time's own work in every vertical
; blank (the sprite table copied to OAM, the frame counter), the program's handlers, and
; wait_vbl.
;
; IME cannot be read back, so .ints_on mirrors it: every routine that must not be cut short
; (a write to video RAM after the check of STAT, a handler's address half written) turns
; interrupts off around it and back on only when the program had them on.

	.module	interrupt
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.int_init, .exit_waiter
	.globl	.ints_on, .ints_restore, .fill_fast, _shadow_oam, .handler_hook, .frame_hook, .serial_hook
	.globl	_wait_vbl, _interrupts_on, _interrupts_off, _set_interrupts, _set_interrupt
	.globl	_frame_count

LCDC	=	0x40		; high-page offsets
LCD_ON	=	0x80
SPRITES_ON	=	0x02
IF	=	0x0F
IE	=	0xFF
INT_VBLANK	=	0x01
INT_SERIAL	=	0x08
OWN_INTS	=	INT_VBLANK | INT_SERIAL	; always enabled: the run-time's work is in their dispatch
DMA_HRAM	=	0xFF80		; the DMA routine runs from high RAM: DMA leaves the CPU no other memory

	.area	_BSS
.int_mask:	.ds	1		; the interrupts whose handler the program enabled
.int_handlers:	.ds	10		; VBlank, LCD status, timer, serial, joypad: 0 for none
.frames:	.ds	2
.frame_hook:	.ds	2	; a routine for the end of the VBlank work (0: none): the music's
.serial_hook:	.ds	2	; a routine for the serial interrupt before the handler (0: none): the link cable's

	.area	_DATA
; LDH (DMA),A, then 40 rounds of 4 cycles while the copy of 160 bytes runs.
.dma_code:
	.db	0xE0,0x46,0x3E,0x28,0x3D,0x20,0xFD,0xC9
DMA_BYTES	=	8

	.area	_CODE

; Start-up: the DMA routine into high RAM, every sprite hidden (a Y of 0 is off the screen).
.int_init:
	ld	hl,#_wait_vbl		; the start-up's exit waits with the VBlank work too
	ld	a,l
	ld	(.exit_waiter),a
	ld	a,h
	ld	(.exit_waiter+1),a
	ld	hl,#DMA_HRAM
	ld	de,#.dma_code
	ld	b,#DMA_BYTES
.ii_copy:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	dec	b
	jr	nz,.ii_copy
	ld	hl,#_shadow_oam
	ld	bc,#160
	xor	a
	jp	.fill_fast

	.area	_INITEND		; the start-up calls it (crt0.s)
	call	.int_init

; The interrupt vectors: VBlank, LCD status, timer, serial, joypad. Each saves every register
; and comes to the dispatch below, which does the run-time's VBlank work and calls the
; program's handler. They lie in the start-up's area of fixed addresses, written only when
; this module is linked.
	.area	_HEADER (ABS)
	.org	0x0040
	push	af
	push	bc
	push	de
	push	hl
	jp	.int_vbl
	.org	0x0048
	push	af
	push	bc
	push	de
	push	hl
	jp	.int_stat
	.org	0x0050
	push	af
	push	bc
	push	de
	push	hl
	jp	.int_timer
	.org	0x0058
	push	af
	push	bc
	push	de
	push	hl
	jp	.int_serial
	.org	0x0060
	push	af
	push	bc
	push	de
	push	hl
	jp	.int_joypad

	.area	_CODE
; The vectors come here with AF, BC, DE and HL pushed.
; In a vertical blank the program's handler comes before the music, which need not keep to
; the blank.
.int_vbl:
	call	.frame_own
	ld	a,(.int_mask)
	rra
	ld	hl,#.int_handlers
	call	c,.int_run
	ld	hl,#.frame_hook
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	call	nz,.call_hl
	jr	.int_end
.int_stat:
	ld	hl,#.int_handlers+2
	jr	.int_call
.int_timer:
	ld	hl,#.int_handlers+4
	jr	.int_call
; A serial interrupt comes only after a transfer was started: the link cable's routine takes
; the byte, then the program's handler runs if the mask has it.
.int_serial:
	ld	hl,#.serial_hook
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	call	nz,.call_hl
	ld	a,(.int_mask)
	and	#INT_SERIAL
	jr	z,.int_end
	ld	hl,#.int_handlers+6
	jr	.int_call
.int_joypad:
	ld	hl,#.int_handlers+8
; While a handler runs, .ints_on says off, as IME is: the library functions it calls then
; leave interrupts off, and wait_vbl waits by polling.
.int_call:
	call	.int_run
	jr	.int_end
; The handler whose address is at HL, if there is one. A program that switches ROM banks has
; the routine of .handler_hook (bank.s) run it, with the bank made to agree with .rom_bank;
; every other program's dispatch leaves the bank alone.
.int_run:
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	ret	z
	ldh	a,(.handler_hook+1)	; a routine's high byte is never 0
	or	a
	jr	nz,.ir_hook
	ld	a,(.ints_on)
	push	af
	xor	a
	ld	(.ints_on),a		; A = 0 too: a C function called with no arguments
	call	.call_hl
	pop	af
	ld	(.ints_on),a
	ret
.ir_hook:				; DE = the handler; the hook returns for .int_run
	ld	d,h
	ld	e,l
	ld	h,a
	ldh	a,(.handler_hook)
	ld	l,a
	jp	(hl)
.int_end:
	pop	hl
	pop	de
	pop	bc
	pop	af
	reti
.call_hl:
	jp	(hl)

; The run-time's work in a vertical blank: the sprite table to OAM while sprites are on
; (first, while the blank is young), then the frame counter (.frame_own), then .frame_hook's
; routine while one is set (.run_hook: the music and the sound effects while they play, which
; change BC and DE too). Changes A and HL.
.frame_work:
	call	.frame_own
.run_hook:
	ld	hl,#.frame_hook
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	ret	z
	jp	(hl)
.frame_own:
	ldh	a,(LCDC)
	and	#SPRITES_ON
	jr	z,.fw_count
	ld	hl,#_shadow_oam
	ld	a,h
	call	DMA_HRAM
.fw_count:
	ld	hl,#.frames
	inc	(hl)
	ret	nz
	inc	hl
	inc	(hl)
	ret

; interrupts_on(): the CPU takes interrupts: the run-time's VBlank work, and the handlers
; enabled by set_interrupt or set_interrupts. A vertical blank that went by while they were
; off is not taken late.
_interrupts_on:
	ld	a,(.int_mask)
	or	#OWN_INTS
	ldh	(IE),a
	ldh	a,(IF)
	and	#0xFF-INT_VBLANK
	ldh	(IF),a
	ld	a,#1
	ld	(.ints_on),a
	ei
	ret

; interrupts_off(): no interrupt is taken until interrupts_on().
_interrupts_off:
	di
	xor	a
	ld	(.ints_on),a
	ret

; set_interrupts(mask): the program's handlers of the interrupts in mask (INT_ bits) run,
; the others not; the run-time's VBlank work (and the link cable's serial work) stays on.
_set_interrupts:
	lda	hl,2(sp)
	ld	a,(hl)
	and	#0x1F
	ld	(.int_mask),a
	or	#OWN_INTS
	ldh	(IE),a
	ret

; set_interrupt(flags, f): f becomes the handler of the interrupts in flags and they are
; enabled; f = 0 removes the handler and disables them. A handler is a C function without
; arguments.
_set_interrupt:
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)			; DE = f
	inc	hl
	ld	a,(hl)
	and	#0x1F
	ld	b,a			; the flags
	ld	c,a
	di				; no handler may be taken half written
	ld	hl,#.int_handlers
.si_slot:
	srl	b
	jr	nc,.si_next
	ld	(hl),e
	inc	hl
	ld	(hl),d
	dec	hl
.si_next:
	inc	hl
	inc	hl
	ld	a,b
	or	a
	jr	nz,.si_slot
	ld	a,d
	or	e
	ld	a,(.int_mask)
	jr	z,.si_off
	or	c
	jr	.si_mask
.si_off:
	ld	b,a
	ld	a,c
	cpl
	and	b
.si_mask:
	ld	(.int_mask),a
	or	#OWN_INTS
	ldh	(IE),a
	jp	.ints_restore

; frame_count(): the vertical blanks counted since start-up, modulo 65536: by the VBlank
; interrupt while interrupts are on, and by wait_vbl() while they are off.
_frame_count:
	di
	ld	a,(.frames)
	ld	l,a
	ld	a,(.frames+1)
	ld	h,a
	jp	.ints_restore

; wait_vbl(): waits for the start of the next vertical blank and does the run-time's VBlank
; work if no interrupt did it; returns at once while the display is off, since the display
; then never gets there. The CPU halts while it waits.
_wait_vbl:
	ldh	a,(LCDC)
	and	#LCD_ON
	ret	z
	ld	a,(.ints_on)
	or	a
	jr	z,.wv_poll
	ldh	a,(IE)
	rra
	jr	nc,.wv_masked
	ld	hl,#.frames		; the VBlank interrupt counts the frame
	ld	b,(hl)
.wv_halt:
	halt
	nop
	ldh	a,(LCDC)		; a handler turned the display off: no blank will come
	and	#LCD_ON
	ret	z
	ld	a,b
	cp	(hl)
	jr	z,.wv_halt
	ret
.wv_masked:
	di
	call	.wv_poll
	ei
	ret
; With IME off, HALT ends when an enabled interrupt is flagged, without taking it: IE holds
; only the VBlank bit for the wait, and its flag is cleared before and after.
.wv_poll:
	ldh	a,(IE)
	ld	c,a
	ld	a,#INT_VBLANK
	ldh	(IE),a
	ldh	a,(IF)
	and	#0xFF-INT_VBLANK
	ldh	(IF),a
	halt
	nop
	ld	a,c
	ldh	(IE),a
	ldh	a,(IF)
	and	#0xFF-INT_VBLANK
	ldh	(IF),a
	jp	.frame_work
