; Vectors, cartridge header and start-up code of every program.
;
; This module comes first in hovrel.rel, so its order of areas decides the layout of the
; whole cartridge: the absolute area, then _CODE (linked at the code base), _DATA right
; behind it in ROM, then _INITIALIZER, the initial values of the initialised globals, and in
; work RAM _BSS (linked at BSS_BASE) and _INITIALIZED, those globals' storage. Each module
; writes its values and its storage in the same order, and the linker joins both areas in
; module order, so the start-up copies the one onto the other byte for byte. The labels of
; this module's own (empty) contributions mark where an area begins; _INITEND and _BSSEND
; hold nothing else, so their labels are where _INITIALIZER ends and no global is left.
;
; _HOME, empty in every run-time module, marks a home module: in a cartridge with ROM banks
; the linker keeps such a module in bank 0, which is always mapped. Without banks it holds
; nothing and changes no address.

	.module	crt0
	.area	_HEADER (ABS)
	.area	_CODE
	.area	_DATA
	.area	_INITIALIZER
	.area	_INITEND
	.area	_HOME
	.area	_BSS
	.area	_INITIALIZED
	.area	_BSSEND

	.globl	_main, _exit, .exit, .display_init, .fill_fast, .copy_fast, .globals_fit
	.globl	_memory, _stack, _shadow_oam, .trap, .colour_init, .rom_bank, .bank_sp
	.globl	.exit_wait, .handler_hook

; Where a program lies and how it reports its end, filled in from cmake/Layout.cmake when
; the run-time is built. memory[a] is the byte at address a; stack[] is the stack's region,
; from _stack up to STACK_TOP at the top of work RAM; shadow_oam[] is the sprite table's copy
; in work RAM, just below the stack, which DMA copies to OAM.
_stack	=	@KIT_STACK_BASE@
_shadow_oam	=	@KIT_OAM_SHADOW@
BSS_BASE	=	@KIT_BSS_BASE@
STACK_TOP	=	@KIT_STACK_TOP@
EXIT_MARK	=	@KIT_EXIT_MARK@
EXIT_VALUE	=	@KIT_EXIT_VALUE@
EXIT_DONE	=	@KIT_EXIT_DONE@
.rom_bank	=	@KIT_BANK_STATE@	; high RAM: the mapped ROM bank, low byte first
.bank_sp	=	.rom_bank + 2		; high RAM: the bank stack's top frame's last byte
.handler_hook	=	.rom_bank + 3	; high RAM: bank's way to an interrupt's handler, else 0
BANK_STACK_EMPTY	=	(@KIT_BANK_STACK@ & 0xFF) - 1
ROM_BANK_LOW	=	0x2000		; the bank controller's registers
ROM_BANK_HIGH	=	0x3000
LCDC	=	0x40		; high-page offsets of the display registers
LY	=	0x44
LCD_ON	=	0x91		; display on, tiles at 8000, map at 9800, background on

	.area	_HEADER (ABS)

; Restart vectors. RST 0x08 stands for EX (SP),HL; the others are not used by the kit,
; and reaching one (RST 0x38 is what a jump into empty ROM executes) stops the program.
	.org	0x0000
_memory:
	jp	.trap
	.org	0x0008
	jp	.xchg
	.org	0x0010
	jp	.trap
	.org	0x0018
	jp	.trap
	.org	0x0020
	jp	.trap
	.org	0x0028
	jp	.trap
	.org	0x0030
	jp	.trap
	.org	0x0038
	jp	.trap

; The interrupt vectors (0040-0067) are the interrupt dispatch's own (interrupt.s): a program
; that links no interrupt function never enables one, and its ROM there is left empty.

; Exchanges HL with the word above the return address: the EX (SP),HL of the Z80.
; AF, BC and DE are kept.
	.org	0x0068
.xchg:
	push	de
	push	af
	ld	d,h
	ld	e,l
	lda	hl,6(sp)
	ld	a,(hl)
	ld	(hl),e
	ld	e,a
	inc	hl
	ld	a,(hl)
	ld	(hl),d
	ld	h,a
	ld	l,e
	pop	af
	pop	de
	ret

; A program that ran into a vector it has no use for halts for good without an exit record.
.trap:
	di
.trap_stop:
	halt
	nop
	jr	.trap_stop

; Cartridge header. The boot ROM compares the logo and the header checksum.
	.org	0x0100
	nop
	jp	.start

	.db	0xCE,0xED,0x66,0x66,0xCC,0x0D,0x00,0x0B
	.db	0x03,0x73,0x00,0x83,0x00,0x0C,0x00,0x0D
	.db	0x00,0x08,0x11,0x1F,0x88,0x89,0x00,0x0E
	.db	0xDC,0xCC,0x6E,0xE6,0xDD,0xDD,0xD9,0x99
	.db	0xBB,0xBB,0x67,0x63,0x6E,0x0E,0xEC,0xCC
	.db	0xDD,0xDC,0x99,0x9F,0xBB,0xB9,0x33,0x3E

; Title, then the fields 0144-014C. The checksum below is computed from these constants.
T1	=	'G'
T2	=	'B'
T3	=	'K'
T4	=	'I'
T5	=	'T'
CART_TYPE	=	0x00
ROM_SIZE	=	0x00
RAM_SIZE	=	0x00
DESTINATION	=	0x01
LICENSEE	=	0x00
VERSION	=	0x00

	.db	T1,T2,T3,T4,T5,0,0,0
	.db	0,0,0,0,0,0,0,0
	.db	0,0,0
	.db	CART_TYPE,ROM_SIZE,RAM_SIZE,DESTINATION,LICENSEE,VERSION

; For each byte from 0134 to 014C: x = x - byte - 1, that is 0 - (sum of the 25 bytes) - 25.
HEADER_SUM	=	T1+T2+T3+T4+T5+CART_TYPE+ROM_SIZE+RAM_SIZE+DESTINATION+LICENSEE+VERSION
	.db	(0 - HEADER_SUM - 25) & 0xFF
	.dw	0		; global checksum, filled in by the image maker

; Start-up: interrupts off, stack at the top of work RAM, the globals and high RAM cleared (so
; every _BSS byte starts as 0 and the exit record reads "not yet"), ROM bank 1 mapped with an
; empty bank stack, the model kept, the display blank (in colour its palettes grey), the
; start-up hooks of the modules linked (the text screen's font, the interrupts' DMA routine),
; the display on, the initialised globals given their values once they are known to fit, then
; main with A = 0 arguments (argc 0 and argv a null pointer on the stack for a main that takes
; them). The rest of work RAM is not cleared: nothing owns it.
; Everything runs on fast loops and with the display off, so main starts in the second frame.
	.org	0x0150
.start:
	di
	ld	sp,#STACK_TOP
	push	af			; the boot ROM's A: the model, for .colour_init
	call	.globals_fit		; HL = the end of the globals
	ld	bc,#_shadow_oam-BSS_BASE	; too big to start: clear what the message needs
	jr	c,.clear_bss
	ld	a,h
	sub	#BSS_BASE >> 8
	ld	b,a
	ld	c,l
.clear_bss:
	ld	hl,#BSS_BASE
	xor	a
	call	.fill_fast
	ld	hl,#0xFF80
	ld	bc,#0x7F		; high RAM up to FFFE; FFFF is IE
	xor	a
	call	.fill_fast
	xor	a
	ldh	(0x0F),a		; IF: no interrupt pending
	ldh	(0xFF),a		; IE: none enabled
	ld	a,#BANK_STACK_EMPTY
	ldh	(.bank_sp),a
	xor	a
	ldh	(.rom_bank+1),a
	ld	(ROM_BANK_HIGH),a
	inc	a
	ldh	(.rom_bank),a
	ld	(ROM_BANK_LOW),a
	pop	af
	call	.colour_init
	call	.display_init
	call	.start_hooks
	ld	a,#LCD_ON
	ldh	(LCDC),a
	call	.globals_fit		; too big: the text screen's hook, if linked, said so
	jp	c,.trap
	call	.copy_initial
	ld	hl,#0			; main(argc, argv) finds 0 and a null pointer
	push	hl
	push	hl
	xor	a
	call	_main

; Exit record: the value first, the mark last, so a tool that sees the mark reads a whole value.
; With the display on, two vertical blanks go by first: the frame being drawn ends, and one
; whole frame shows the final screen, so a picture taken when the mark appears is complete.
.exit:
	push	hl
	call	.exit_wait
	call	.exit_wait
	pop	hl
	ld	a,l
	ldh	(EXIT_VALUE),a
	ld	a,h
	ldh	(EXIT_VALUE+1),a
	ld	a,#EXIT_DONE
	ldh	(EXIT_MARK),a
	di
	xor	a
	ldh	(0xFF),a		; IE: nothing wakes the halt
.stop:
	halt
	nop
	jr	.stop

; The globals must end below the sprite table's copy and the stack's region above it: a
; program whose globals reach into them would have its variables and its return addresses
; overwrite each other. Such a program does not start: it halts without an exit record, and
; says why on the screen when it has the text screen (screen.s).

; Waits for the start of a vertical blank while the display is on. The interrupt dispatch,
; when linked, puts wait_vbl here instead, which also does the run-time's VBlank work.
	.area	_CODE
.exit_wait:
	ld	a,(.exit_waiter)
	ld	l,a
	ld	a,(.exit_waiter+1)
	ld	h,a
	or	l
	jr	z,.ew_poll
	jp	(hl)
.ew_poll:
	ldh	a,(LCDC)
	bit	7,a
	ret	z
.ew_out:
	ldh	a,(LY)
	cp	#144
	jr	z,.ew_out
.ew_in:
	ldh	a,(LY)
	cp	#144
	jr	nz,.ew_in
	ret

	.area	_BSS
.exit_waiter:	.ds	2		; wait_vbl when the interrupt dispatch is linked, else 0
	.globl	.exit_waiter

	.area	_BSSEND
.bss_end:

; Carry set when the globals do not end at or below _shadow_oam; HL = their end. Uses no
; memory, so it can run before work RAM is cleared. Changes A.
	.area	_CODE
.globals_fit:
	ld	hl,#.bss_end
	ld	a,h
	cp	#BSS_BASE >> 8
	ret	c			; the globals ran past FFFF
	xor	a
	sub	l
	ld	a,#_shadow_oam >> 8
	sbc	a,h			; borrow: HL above _shadow_oam
	ret

; The initial values from ROM into the initialised globals: the bytes from .initial_from to
; .initial_end, copied to .initialised.
	.area	_CODE
.copy_initial:
	ld	de,#.initial_from
	ld	hl,#.initial_end
	ld	a,l
	sub	e
	ld	c,a
	ld	a,h
	sbc	a,d
	ld	b,a
	ld	hl,#.initialised
	jp	.copy_fast

	.area	_INITIALIZER
.initial_from:
	.area	_INITEND
.initial_end:
; The start-up hooks: a module that must be set up before main (and only when it is linked)
; puts a CALL of its set-up into _INITEND, after this label and before the RET that begins
; _HOME (this module's _HOME comes first).
.start_hooks:
	.area	_HOME
	ret
	.area	_INITIALIZED
.initialised:

; exit(value): ends the program from anywhere, as a return from main with that value.
	.area	_CODE
_exit:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	jp	.exit
