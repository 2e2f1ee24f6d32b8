; The colour GameBoy at start-up: the model, whether the colour registers work, and every
; palette the four greys; with the copy to palette memory that colour.s uses too. Small and
; apart from colour.s, since every program's start-up needs it.

	.module	colinit
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.colour_init, .colour_greys, .model, .colour, .pal_copy, .ints_restore

LCDC	=	0x40		; high-page offsets of the registers
STAT	=	0x41
BCPS	=	0x68
OCPS	=	0x6A
LCD_ON	=	0x80
MODEL_COLOUR	=	0x11		; the boot ROM's A on a colour GameBoy
COLOUR_FLAG	=	0x0143		; the header's colour flag: bit 7 set for colour
AUTO_INCREMENT	=	0x80		; BCPS and OCPS: the index goes on after each write
PALETTES	=	8
PALETTE_BYTES	=	8		; four colours of two bytes

	.area	_BSS
.model:	.ds	1		; the boot ROM's A
.colour:	.ds	1		; 1 when the colour registers work

	.area	_DATA
; The monochrome screen's four shades, white to black, that every palette starts with.
.greys:
	.dw	0x7FFF, 0x56B5, 0x294A, 0x0000

	.area	_CODE
; Start-up, with A the boot ROM's A: the model kept, and whether the colour registers work.
.colour_init:
	ld	(.model),a
	cp	#MODEL_COLOUR
	ret	nz
	ld	a,(COLOUR_FLAG)
	and	#0x80
	ret	z
	ld	a,#1
	ld	(.colour),a
	ret

; In colour mode every background and sprite palette given the four greys, so that colours 0-3
; show as on the monochrome screen; called by the text screen's set-up with the display off.
.colour_greys:
	ld	a,(.colour)
	or	a
	ret	z
	ld	c,#BCPS
	call	.greys_all
	ld	c,#OCPS
.greys_all:				; the palettes of the index register C, data at C + 1
	ld	a,#AUTO_INCREMENT
	ldh	(c),a
	inc	c
	ld	l,#PALETTES
.ga_next:
	ld	de,#.greys
	ld	b,#PALETTE_BYTES
	call	.pal_copy
	dec	l
	jr	nz,.ga_next
	ret

; Copies B bytes (an even number, 2-64) from DE to the palette data register C: at once with
; the display off, else two after each check of STAT that finds no line being drawn (palette
; memory is locked only then), with no interrupt between the check and the writes. Keeps C
; and HL.
.pal_copy:
	ldh	a,(LCDC)
	and	#LCD_ON
	jr	nz,.pc_wait
.pc_free:
	ld	a,(de)
	inc	de
	ldh	(c),a
	dec	b
	jr	nz,.pc_free
	ret
.pc_wait:
	di
	ldh	a,(STAT)
	and	#2
	jr	z,.pc_put
	call	.ints_restore
	jr	.pc_wait
.pc_put:
	ld	a,(de)
	inc	de
	ldh	(c),a
	ld	a,(de)
	inc	de
	ldh	(c),a
	call	.ints_restore
	dec	b
	dec	b
	jr	nz,.pc_wait
	ret
