; Packed data: unpack() and set_tiles_packed(), the decoder of the form png2tiles -z writes
; (README, "Packed data"): a word of the unpacked size, then commands, each a control byte c:
;   00              the end
;   01-7F, c bytes  those bytes as they are
;   80-BF, b        b repeated c - 0x7E times (2-65)
;   C0-FF, o        c - 0xBE bytes (2-65) copied one by one from o + 1 bytes back
; No command crosses the end of a block of 128 bytes of the output and no copy reaches back
; into an earlier block: with the display on, each block is unpacked into a buffer on the
; stack and copied to video RAM by .vram_copy in the display's windows.

	.module	pack
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_unpack, _set_tiles_packed, .vram_copy

LCDC	=	0x40
LCD_ON	=	0x80
VRAM_PAGE	=	0x80	; video RAM: 8000-9FFF
VRAM_PAGES	=	0x20
BLOCK	=	128

; unpack(to, packed): the data at packed unpacked to to, which may be anywhere in RAM or video
; RAM (at once while the display is off, in its windows while it is on). Returns the size.
_unpack:
	call	.up_arguments
; HL = to, DE = packed: returns HL = the size.
.unpack_to:
	ld	a,(de)
	ld	c,a
	inc	de
	ld	a,(de)
	ld	b,a
	inc	de
	push	bc			; the size, returned
	ld	a,h
	sub	#VRAM_PAGE
	cp	#VRAM_PAGES
	jr	nc,.up_direct
	ldh	a,(LCDC)
	and	#LCD_ON
	jr	z,.up_direct
	lda	sp,-BLOCK(sp)		; the buffer
.up_block:
	push	hl			; 0: where the block goes; the buffer at 2
	lda	hl,2(sp)
	ld	c,#0
	call	.up_core
	sbc	a,a
	push	af			; 0: A = FF after the last block; the place 2, the buffer 4
	push	de			; 0: the next command
	ld	d,h
	ld	e,l
	lda	hl,6(sp)
	ld	a,e			; BC = the block's bytes
	sub	l
	ld	c,a
	ld	a,d
	sbc	a,h
	ld	b,a
	ld	d,h
	ld	e,l			; DE = the buffer
	lda	hl,4(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = the place
	call	.vram_copy		; HL after the block
	pop	de
	pop	af
	pop	bc
	or	a
	jr	z,.up_block
	lda	sp,BLOCK/2(sp)
	lda	sp,BLOCK/2(sp)
	pop	hl
	ret
.up_direct:				; memory that may be written at any time: straight there
	ld	c,#0
.up_direct_block:
	call	.up_core
	jr	nc,.up_direct_block
	pop	hl
	ret

; Unpacks the commands at DE to HL up to the end (carry set) or a block's end (carry clear),
; C counting the block's bytes from 0. Leaves DE at the next command, HL after the bytes;
; changes A and B.
.up_core:
	ld	a,(de)
	inc	de
	add	a,a
	jr	c,.up_repeat
	jr	z,.up_end
	rrca				; A = the bytes as they are
	ld	b,a
	add	a,c
	ld	c,a
.up_literal:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	dec	b
	jr	nz,.up_literal
.up_next:
	ld	a,c
	and	#BLOCK-1
	ld	c,a
	jr	nz,.up_core
	ret				; the block is full; AND cleared carry
.up_end:
	scf
	ret
.up_repeat:				; A = the control byte's bits 0-6 shifted up one
	add	a,a			; carry: a copy
	jr	c,.up_copy
	rrca
	rrca
	add	a,#2
	ld	b,a
	add	a,c
	ld	c,a
	ld	a,(de)
	inc	de
.up_fill:
	ld	(hl+),a
	dec	b
	jr	nz,.up_fill
	jr	.up_next
.up_copy:
	rrca
	rrca
	add	a,#2
	ld	b,a
	add	a,c
	ld	c,a
	ld	a,(de)
	inc	de
	push	de
	cpl				; DE = HL - o - 1
	add	a,l
	ld	e,a
	ld	a,h
	adc	a,#0xFF
	ld	d,a
.up_copy_byte:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	dec	b
	jr	nz,.up_copy_byte
	pop	de
	jr	.up_next

; set_tiles_packed(first, packed): packed tile data (png2tiles -z) unpacked into tile memory
; from tile number first (0-383), as set_tiles writes it. Returns the size.
_set_tiles_packed:
	call	.up_arguments		; HL = first
	add	hl,hl			; HL = 8000 + 16 * first
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,h
	or	#VRAM_PAGE
	ld	h,a
	jp	.unpack_to

; DE = the last argument of the caller (packed), HL = the one before it. Changes A.
.up_arguments:
	lda	hl,4(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret
