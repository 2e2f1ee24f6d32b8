; The display at start-up, with the display off: tiles 00-1F cleared (the boot leaves its logo
; there), both maps blank (tile 20), the scroll and the window at rest, the monochrome palette
; and in colour mode every palette grey. The rest of video RAM stays as the boot left it,
; cleared: a program without the text screen has every tile free. The start-up turns the
; display on after the modules' hooks.

	.module	display
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.display_init, .fill_fast, .colour_greys

LCDC	=	0x40		; high-page offsets of the display registers
SCY	=	0x42
SCX	=	0x43
LY	=	0x44
BGP	=	0x47
WY	=	0x4A
WX	=	0x4B
MAP	=	0x9800
TILES	=	0x8000
BLANK	=	0x20

.display_init:
	ldh	a,(LCDC)
	bit	7,a
	jr	z,.init_off
.init_vbl:
	ldh	a,(LY)			; the display may only be switched off in vertical blank
	cp	#144
	jr	c,.init_vbl
	xor	a
	ldh	(LCDC),a
.init_off:
	ld	hl,#TILES		; tiles 00-1F blank (the boot leaves its logo there)
	ld	bc,#BLANK*16
	xor	a
	call	.fill_fast
	ld	hl,#MAP		; both maps blank: the window's shows as empty text too
	ld	bc,#0x800
	ld	a,#BLANK
	call	.fill_fast
	xor	a
	ldh	(SCX),a
	ldh	(SCY),a
	ldh	(WY),a
	ld	a,#7
	ldh	(WX),a
	ld	a,#0xE4			; colours 0-3 from white to black
	ldh	(BGP),a
	jp	.colour_greys		; and so in colour mode too
