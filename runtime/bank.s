; ROM banks: the call across banks that every trampoline jumps to, the variable that names the
; bank mapped at 4000-7FFF, the C functions that switch banks, and the way to an interrupt's
; handler in a program that switches them.
;
; .rom_bank always names the bank the controller maps: whoever switches writes the variable
; first and the controller after it. An interrupt that comes between the two finds the bank
; being selected in the variable; the interrupt dispatch runs each handler through
; .bank_handler (this module's start-up hook names it in .handler_hook), which writes the
; variable to the controller before the handler, so that the handler's own calls find the two
; agreeing, and the interrupted bank back after it, so that the interrupted switch goes on as
; it was. A program without this module never switches banks, and its dispatch leaves them.
; The controller takes the bank in two registers: the high bit at 3000, the low byte at 2000
; (a controller of at most 256 banks has only the one at 2000, which a write to 3000 also
; reaches, so 3000 is always written first). Between two switches the controller holds what
; .rom_bank says, so a call whose bank has the caller's high byte writes only the low one.
;
; A call across banks keeps the caller's return address and bank in a frame of the bank stack
; (BANK_STACK up to the stack's region), which grows upward; .bank_sp holds the low byte of the
; top frame's last byte. A frame is taken with one write of .bank_sp before it is filled and
; given back with one write after it is read, so a handler's calls, which take their frames
; above it, never reach one in use.

	.module	bank
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.bank_call, .bank_sp, .rom_bank, .ints_on, .trap, _puts, .handler_hook
	.globl	_get_rom_bank, _set_rom_bank
	.globl	_set_tiles_from, _set_bkg_map_from, _set_win_map_from, _memcpy_from
	.globl	_set_tiles, _set_bkg_map, _set_win_map, _memcpy

; From cmake/Layout.cmake when the run-time is built.
; .rom_bank (high RAM: the mapped ROM bank, low byte first) and .bank_sp (the top frame's last
; byte, low byte) are the start-up's (crt0.s), which sets them.
BANK_STACK	=	@KIT_BANK_STACK@	; the bank stack: from here to the end of its page
BANK_PAGE	=	BANK_STACK >> 8
BANK_STACK_EMPTY	=	(BANK_STACK & 0xFF) - 1

ROM_BANK_LOW	=	0x2000		; controller registers
ROM_BANK_HIGH	=	0x3000
CART_TYPE	=	0x0147		; the header's controller byte: 00 for none

LCDC	=	0x40		; high-page offsets
SCY	=	0x42
SCX	=	0x43
LCD_TEXT	=	0x91		; display on, tiles at 8000, the background: the text screen

; The call across banks, entered by JP from a trampoline: DE = the bank, HL = the function,
; A = the caller's argument count, the stack as the caller's CALL left it. The function is
; called with the same A and the stack [return here][arguments]; its result (HL, DE:HL for a
; long) comes back to the caller with the caller's bank mapped again. Changes BC.
;
; A frame of a call within the caller's high byte (every call on a controller of at most 256
; banks) is 3 bytes: the return address, then the caller's bank's low byte; one that changes the
; high byte is 4: the return address, the caller's bank's high byte, then its low byte. Each
; kind returns through its own code, which knows its frame. A call into the bank that is mapped
; (through a pointer, mostly) needs no frame: the function returns straight to the caller.
.bank_call:
	ld	c,a			; C = the argument count
	ldh	a,(.rom_bank+1)
	cp	d
	jr	nz,.bc_far
	ldh	a,(.rom_bank)
	cp	e
	jr	z,.bc_same
	ld	b,a			; B = the caller's bank, low byte
	ld	a,e
	ldh	(.rom_bank),a
	ld	(ROM_BANK_LOW),a
	ld	d,h
	ld	e,l			; DE = the function
	ldh	a,(.bank_sp)
	add	a,#3
	jr	c,.bc_too_deep
	ldh	(.bank_sp),a		; the frame is ours
	ld	l,a
	ld	h,#BANK_PAGE
	ld	(hl),b
	dec	l
	ld	a,c
	pop	bc			; the caller's return address
	ld	(hl),b
	dec	l
	ld	(hl),c
	ld	h,d
	ld	l,e
	call	.bc_enter
	push	hl
	ldh	a,(.bank_sp)
	ld	l,a
	ld	h,#BANK_PAGE
	ld	a,(hl-)
	ldh	(.rom_bank),a
	ld	(ROM_BANK_LOW),a
	ld	b,(hl)
	dec	l
	ld	c,(hl)
	dec	l
	ld	a,l
	ldh	(.bank_sp),a		; the frame given back
	pop	hl
	push	bc
	ret
.bc_same:
	ld	a,c
.bc_enter:
	jp	(hl)

; The bank's high byte differs from the caller's, which is in A.
.bc_far:
	push	hl
	ld	l,a			; L = the caller's bank, high byte
	ldh	a,(.rom_bank)
	ld	b,a			; B = its low byte
	ld	a,e
	ldh	(.rom_bank),a
	ld	a,d
	ldh	(.rom_bank+1),a
	ld	(ROM_BANK_HIGH),a
	ld	a,e
	ld	(ROM_BANK_LOW),a
	ld	e,l
	ldh	a,(.bank_sp)
	add	a,#4
	jr	c,.bc_too_deep
	ldh	(.bank_sp),a		; the frame is ours
	ld	l,a
	ld	h,#BANK_PAGE
	ld	(hl),b
	dec	l
	ld	(hl),e
	dec	l
	pop	de			; DE = the function
	ld	a,c
	pop	bc			; the caller's return address
	ld	(hl),b
	dec	l
	ld	(hl),c
	ld	h,d
	ld	l,e
	call	.bc_enter
	push	hl
	ldh	a,(.bank_sp)
	ld	l,a
	ld	h,#BANK_PAGE
	ld	a,(hl-)
	ldh	(.rom_bank),a
	ld	c,a
	ld	a,(hl-)
	ldh	(.rom_bank+1),a
	ld	(ROM_BANK_HIGH),a
	ld	a,c
	ld	(ROM_BANK_LOW),a
	ld	b,(hl)
	dec	l
	ld	c,(hl)
	dec	l
	ld	a,l
	ldh	(.bank_sp),a		; the frame given back
	pop	hl
	push	bc
	ret

; The bank stack is full: the program stops before any frame is written past its end.
.bc_too_deep:
	ld	hl,#.too_deep_text
; The program stops for good with the text at HL on the text screen, shown whatever the
; display was doing, and no exit record.
.bank_stop:
	di
	xor	a
	ld	(.ints_on),a		; the text output keeps interrupts off from now on
	ldh	(SCY),a
	ldh	(SCX),a
	ld	a,#LCD_TEXT
	ldh	(LCDC),a
	push	hl
	ld	a,#1
	call	_puts
	jp	.trap

	.area	_DATA
.too_deep_text:
	.db	10
	.ascii	"Bank calls too deep"
	.db	0
.from_bank_text:
	.db	10
	.ascii	"set_rom_bank called"
	.db	10
	.ascii	"from code in a bank"
	.db	0

	.area	_CODE

; get_rom_bank(): the ROM bank mapped at 4000-7FFF.
_get_rom_bank:
	ldh	a,(.rom_bank)
	ld	l,a
	ldh	a,(.rom_bank+1)
	ld	h,a
	ret

; set_rom_bank(bank): maps ROM bank `bank` at 4000-7FFF (only its low 9 bits count).
_set_rom_bank:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl-)
	and	#1
	ld	b,a			; BC = the bank
	dec	hl
	ld	a,(hl)			; the caller's return address, high byte
	and	#0xC0
	cp	#0x40
	jr	z,.srb_from_bank
.srb_map:
	ld	a,c
	ldh	(.rom_bank),a
	ld	a,b
	ldh	(.rom_bank+1),a
	ld	(ROM_BANK_HIGH),a
	ld	a,c
	ld	(ROM_BANK_LOW),a
	ret
; The caller lies in the window 4000-7FFF: another bank would take its own code away under it,
; so the program stops instead, unless the bank is the one mapped or the cartridge has no
; controller (which maps its one bank there whatever is asked).
.srb_from_bank:
	ld	a,(CART_TYPE)
	or	a
	jr	z,.srb_map
	ldh	a,(.rom_bank)
	cp	c
	jr	nz,.srb_stop
	ldh	a,(.rom_bank+1)
	cp	b
	ret	z
.srb_stop:
	ld	hl,#.from_bank_text
	jr	.bank_stop

; set_tiles_from(bank, first, count, data), set_bkg_map_from(bank, x, y, w, h, tiles),
; set_win_map_from(bank, x, y, w, h, tiles), memcpy_from(bank, dest, src, n): set_tiles,
; set_bkg_map, set_win_map and memcpy with ROM bank `bank` mapped for the copy, and the
; caller's bank mapped again after it. The bank is the first argument, so the copy finds the
; rest where it expects them.
_set_tiles_from:
	ld	bc,#_set_tiles
	jr	.three_from
_memcpy_from:
	ld	bc,#_memcpy
.three_from:
	lda	hl,8(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	ld	h,b
	ld	l,c
	jp	.bank_call
_set_bkg_map_from:
	ld	bc,#_set_bkg_map
	jr	.map_from
_set_win_map_from:
	ld	bc,#_set_win_map
.map_from:
	lda	hl,12(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	ld	h,b
	ld	l,c
	jp	.bank_call

; Start-up: interrupts' handlers run through .bank_handler.
.bank_init:
	ld	hl,#.bank_handler
	ld	a,l
	ldh	(.handler_hook),a
	ld	a,h
	ldh	(.handler_hook+1),a
	ret

	.area	_INITEND		; the start-up calls it (crt0.s)
	call	.bank_init

	.area	_CODE
; The interrupt dispatch comes here by JP with DE = the handler, and this returns for it.
; While the handler runs, .ints_on says off, as IME is. The handler starts with the controller
; set to .rom_bank; when it leaves another bank mapped (set_rom_bank from bank 0), the bank the
; program had is mapped again. Otherwise the controller already holds it: every switch of the
; handler's is done.
.bank_handler:
	ld	a,(.ints_on)
	push	af
	ldh	a,(.rom_bank)
	ld	c,a
	ldh	a,(.rom_bank+1)
	ld	b,a
	push	bc
	ld	(ROM_BANK_HIGH),a
	ld	a,c
	ld	(ROM_BANK_LOW),a
	ld	h,d
	ld	l,e
	xor	a
	ld	(.ints_on),a		; A = 0 too: a C function called with no arguments
	call	.bc_enter
	pop	bc
	ldh	a,(.rom_bank)
	cp	c
	jr	nz,.bh_map
	ldh	a,(.rom_bank+1)
	cp	b
	jr	z,.bh_end
.bh_map:
	ld	a,c
	ldh	(.rom_bank),a
	ld	a,b
	ldh	(.rom_bank+1),a
	ld	(ROM_BANK_HIGH),a
	ld	a,c
	ld	(ROM_BANK_LOW),a
.bh_end:
	pop	af
	ld	(.ints_on),a
	ret
