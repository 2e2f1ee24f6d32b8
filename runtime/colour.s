; The colour GameBoy: which model runs the program, the palettes in RGB, video RAM bank 1 and
; the background's attributes, double speed, and the DMA of video memory.
;
; The colour registers work only on a colour GameBoy running a cartridge marked for it (0143:
; 80 or C0); everywhere else each function here leaves the machine alone, and the DMA copies
; are done by the CPU, so that a colour-enhanced program runs on the monochrome GameBoy too.

	.module	colour
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.model, .colour, .pal_copy, .ints_restore, .vram_copy, _set_bkg_map, _set_win_map
	.globl	_gb_model, _colour_mode, _set_bkg_palette, _set_sprite_palette
	.globl	_set_vram_bank, _get_vram_bank, _set_bkg_attrs, _set_win_attrs
	.globl	_double_speed_on, _double_speed_off, _double_speed
	.globl	_vram_dma, _vram_hdma, _vram_hdma_busy, .double_speed

P1	=	0x00		; high-page offsets of the registers
LCDC	=	0x40
LY	=	0x44
KEY1	=	0x4D
VBK	=	0x4F
HDMA1	=	0x51
HDMA2	=	0x52
HDMA3	=	0x53
HDMA4	=	0x54
HDMA5	=	0x55
BCPS	=	0x68
OCPS	=	0x6A
IE	=	0xFF
LCD_ON	=	0x80
AUTO_INCREMENT	=	0x80		; BCPS and OCPS: the index goes on after each write
PALETTES	=	8
SPEED_SWITCH	=	0x01		; KEY1: switch at the next STOP
SPEED_DOUBLE	=	0x80		; KEY1: running at double speed
HDMA_IN_BLANKS	=	0x80		; HDMA5: one block in each horizontal blank
MAX_BLOCKS	=	128		; blocks of 16 bytes that one DMA copies
VBL_LINES	=	9		; LY 144-152: a vertical blank with lines after it to come

	.area	_BSS
.double_speed:	.ds	1		; 1 at double speed
.dma_n:	.ds	1		; the blocks of the DMA copy under way

	.area	_CODE

; gb_model(): the boot ROM's A: 0x01 monochrome GameBoy (or Super GameBoy), 0xFF pocket,
; 0x11 colour GameBoy (or Advance).
_gb_model:
	ld	a,(.model)
	ld	l,a
	ld	h,#0
	ret

; colour_mode(): 1 when the colour functions work, else 0.
_colour_mode:
	ld	a,(.colour)
	ld	l,a
	ld	h,#0
	ret

; set_bkg_palette(first, count, colours), set_sprite_palette(first, count, colours): count
; palettes from palette first (0-7) of four colours each, 15 bits a colour, from colours. The
; palettes past 7 are left out; a first outside 0-7 writes nothing.
_set_bkg_palette:
	ld	c,#BCPS
	jr	.set_palette
_set_sprite_palette:
	ld	c,#OCPS
.set_palette:
	ld	a,(.colour)
	or	a
	ret	z
	lda	hl,7(sp)
	ld	a,(hl-)
	or	a
	ret	nz			; first past 255, or negative
	ld	a,(hl-)
	cp	#PALETTES
	ret	nc
	ld	e,a			; E = first
	ld	a,#PALETTES
	sub	e
	ld	d,a			; D = the palettes from first to the last
	ld	a,(hl-)
	or	a
	jr	nz,.sp_clip		; count taken unsigned: 256 or more
	ld	a,(hl)
	cp	d
	jr	c,.sp_fits
.sp_clip:
	ld	a,d
.sp_fits:
	or	a
	ret	z
	add	a,a
	add	a,a
	add	a,a
	ld	b,a			; B = the bytes
	ld	a,e
	add	a,a
	add	a,a
	add	a,a
	or	#AUTO_INCREMENT
	ldh	(c),a			; the index of first's colour 0 (writable at any time)
	inc	c
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	d,(hl)
	ld	e,a			; DE = colours
	jp	.pal_copy

; set_vram_bank(bank): video RAM bank 0 or 1 (the low bit of bank) at 8000-9FFF, which
; set_tiles and the reads and writes of video RAM reach. get_vram_bank() gives it; 0 outside
; colour mode.
_set_vram_bank:
	ld	a,(.colour)
	or	a
	ret	z
	lda	hl,2(sp)
	ld	a,(hl)
	and	#1
	ldh	(VBK),a
	ret
_get_vram_bank:
	ld	hl,#0
	ld	a,(.colour)
	or	a
	ret	z
	ldh	a,(VBK)
	and	#1
	ld	l,a
	ret

; set_bkg_attrs(x, y, w, h, attrs), set_win_attrs(x, y, w, h, attrs): the w by h rectangle of
; attribute bytes at attrs into the attribute map of the background (9800 in bank 1) or the
; window's (9C00), as set_bkg_map and set_win_map write tile numbers: the same clipping, the
; same waits. The bank selected before is selected again afterwards.
_set_bkg_attrs:
	ld	bc,#_set_bkg_map
	jr	.attr_rect
_set_win_attrs:
	ld	bc,#_set_win_map
.attr_rect:
	ld	a,(.colour)
	or	a
	ret	z
	ldh	a,(VBK)
	and	#1
	push	af			; the arguments 2 further: x at 12
	ld	e,#5
.ar_arg:				; each pushed moves the next one to where it was: x, y, w, h, attrs
	lda	hl,12(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	push	hl
	dec	e
	jr	nz,.ar_arg
	ld	a,#1
	ldh	(VBK),a
	ld	h,b
	ld	l,c
	call	.call_hl
	lda	sp,10(sp)
	pop	af
	ldh	(VBK),a
	ret
.call_hl:
	jp	(hl)

; double_speed_on(), double_speed_off(): the CPU at 8 MHz or at its normal 4 MHz. The timer,
; the divider and the serial clock go at the CPU's speed; the display, the sound and delay()
; keep theirs. double_speed() gives 1 at double speed, else 0.
_double_speed_on:
	ld	b,#SPEED_DOUBLE
	jr	.speed_set
_double_speed_off:
	ld	b,#0
.speed_set:
	ld	a,(.colour)
	or	a
	ret	z
	ldh	a,(KEY1)
	and	#SPEED_DOUBLE
	cp	b
	ret	z			; already at that speed
	di
	ldh	a,(IE)			; no interrupt while the CPU switches
	ld	c,a
	xor	a
	ldh	(IE),a
	ld	a,#0x30			; no button line selected: none ends the STOP
	ldh	(P1),a
	ld	a,#SPEED_SWITCH
	ldh	(KEY1),a
	stop
	ld	a,c
	ldh	(IE),a
	ldh	a,(KEY1)
	rlca
	and	#1
	ld	(.double_speed),a
	jp	.ints_restore
_double_speed:
	ld	a,(.double_speed)
	ld	l,a
	ld	h,#0
	ret

; DE = from, HL = to, BC = bytes: the arguments of vram_dma and vram_hdma (to, from, bytes).
.dma_args:
	lda	hl,4(sp)
	ld	c,(hl)
	inc	hl
	ld	b,(hl)
	inc	hl
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret

; BC = the blocks of 16 bytes that hold BC bytes (BC rounded up, over 16). Keeps DE and HL.
.dma_blocks:
	push	hl
	ld	hl,#15
	add	hl,bc
	rr	h			; the carry of the sum comes in at the top
	rr	l
	srl	h
	rr	l
	srl	h
	rr	l
	srl	h
	rr	l
	ld	b,h
	ld	c,l
	pop	hl
	ret

; Z when the DMA can copy from DE to HL: in colour mode, both at multiples of 16. Changes A.
.dma_can:
	ld	a,(.colour)
	xor	#1
	ret	nz
	ld	a,e
	or	l
	and	#0x0F
	ret

; Outside colour mode, or from or to an address the DMA cannot take: the BC blocks from DE to
; HL by the CPU.
.cpu_copy:
	sla	c
	rl	b
	sla	c
	rl	b
	sla	c
	rl	b
	sla	c
	rl	b
	jp	.vram_copy

; The source DE and the destination HL into HDMA1-4. Changes A.
.dma_regs:
	ld	a,d
	ldh	(HDMA1),a
	ld	a,e
	ldh	(HDMA2),a
	ld	a,h
	ldh	(HDMA3),a
	ld	a,l
	ldh	(HDMA4),a
	ret

; Waits while a copy of vram_hdma goes on (it needs the display on to go on).
.hdma_finish:
	ldh	a,(LCDC)
	and	#LCD_ON
	ret	z
	ldh	a,(HDMA5)
	rlca
	jr	nc,.hdma_finish
	ret

; vram_dma(to, from, bytes): bytes (a multiple of 16; more are rounded up) from from (in ROM
; or work RAM) to video RAM at to, in the bank selected; the DMA needs both at multiples of 16,
; and the CPU copies from and to any other address, as set_tiles does. The DMA
; copies 16 bytes in 32 cycles of a line while the CPU waits: with the display off all at
; once, with it on in the vertical blanks, as many as the lines left of each one hold. Outside
; colour mode the CPU copies as many bytes.
_vram_dma:
	call	.dma_args
	call	.dma_blocks
	call	.dma_can
	jp	nz,.cpu_copy
	call	.hdma_finish
.gd_next:
	ld	a,b
	or	c
	ret	z
	ld	a,#MAX_BLOCKS
	inc	b
	dec	b
	jr	nz,.gd_want
	ld	a,c
	cp	#MAX_BLOCKS
	jr	c,.gd_want
	ld	a,#MAX_BLOCKS
.gd_want:
	call	.gd_window		; A = n, interrupts off
	ld	(.dma_n),a
	call	.dma_regs
	ld	a,(.dma_n)
	dec	a
	ldh	(HDMA5),a		; all at once: the CPU goes on when the copy is done
	call	.ints_restore
	push	bc			; to and from n blocks further
	ld	a,(.dma_n)
	ld	c,a
	ld	b,#0
	sla	c
	rl	b
	sla	c
	rl	b
	sla	c
	rl	b
	sla	c
	rl	b
	add	hl,bc
	ld	a,e
	add	a,c
	ld	e,a
	ld	a,d
	adc	a,b
	ld	d,a
	pop	bc
	ld	a,(.dma_n)		; n blocks fewer
	cpl
	inc	a
	add	a,c
	ld	c,a
	jr	c,.gd_next
	dec	b
	jr	.gd_next

; A = the blocks that may be copied now, at most the A asked for (1-128): all of them with the
; display off, else as many as the lines after this one of the vertical blank hold, waiting
; for a line of the blank that has lines after it. Returns with interrupts off; keeps BC, DE
; and HL.
.gd_window:
	push	bc
	ld	b,a
.gw_wait:
	di
	ldh	a,(LCDC)
	and	#LCD_ON
	jr	z,.gw_all
	ldh	a,(LY)
	sub	#144
	jr	c,.gw_not_yet
	cp	#VBL_LINES
	jr	nc,.gw_not_yet
	ld	c,a
	ld	a,#VBL_LINES
	sub	c			; A = the lines after this one, 1-9
	ld	c,a
	swap	a
	sub	c
	sub	c			; 14 blocks a line
	cp	b
	jr	c,.gw_some
.gw_all:
	ld	a,b
.gw_some:
	pop	bc
	ret
.gw_not_yet:
	call	.ints_restore
	jr	.gw_wait

; vram_hdma(to, from, bytes): starts the copy of bytes (a multiple of 16, rounded up, at most
; 2048) from from to video RAM at to, as vram_dma takes them, 16 bytes in each horizontal blank
; while the program goes on; vram_hdma_busy() is 1 until it is done. A copy still going on is
; waited for first. With the display off the bytes are copied at once, and outside colour mode
; or from or to other addresses than multiples of 16 by the CPU before it returns.
_vram_hdma:
	call	.dma_args
	call	.dma_blocks
	call	.dma_can
	jp	nz,.cpu_copy
	ldh	a,(LCDC)
	and	#LCD_ON
	jp	z,.gd_next		; with the display off there are no horizontal blanks
	ld	a,b
	or	c
	ret	z
	ld	a,b
	or	a
	jr	nz,.hd_most
	ld	a,c
	cp	#MAX_BLOCKS
	jr	c,.hd_n
.hd_most:
	ld	a,#MAX_BLOCKS
.hd_n:
	ld	c,a
	call	.hdma_finish
	call	.dma_regs
	ld	a,c
	dec	a
	or	#HDMA_IN_BLANKS
	ldh	(HDMA5),a
	ret
_vram_hdma_busy:
	ld	hl,#0
	ld	a,(.colour)
	or	a
	ret	z
	ldh	a,(HDMA5)		; bit 7 clear while the copy goes on
	rlca
	ret	c
	inc	l
	ret
