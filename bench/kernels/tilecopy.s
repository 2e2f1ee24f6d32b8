; The tile copy of tilecopy.c written by hand: an index times 16 by four additions, each tile
; copied through HL and DE, DE left at the next tile's place.
	.module	tilecopy
	.globl	_main, _display_off

TILE_BYTES	=	16
TILES	=	32
LOADED	=	48

	.area	_BSS
tileset:	.ds	TILES * TILE_BYTES
order:	.ds	64
vram:	.ds	LOADED * TILE_BYTES

	.area	_CODE
_main:
	call	_display_off
	call	make_tiles
	ld	hl,#0
	push	hl			; the sum
	xor	a			; A = round
next_round:
	push	af
	and	#15
	ld	e,a
	ld	d,#0
	ld	hl,#order
	add	hl,de
	ld	b,#LOADED
	call	load_tiles
	pop	af			; the sum gains vram[round * 16 + (round & 15)]
	push	af
	ld	l,a
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	and	#15
	or	l
	ld	l,a
	ld	de,#vram
	add	hl,de
	ld	e,(hl)
	ld	d,#0
	pop	af
	pop	hl
	add	hl,de
	push	hl
	inc	a
	cp	#LOADED
	jr	c,next_round
	pop	hl
	ret

; The tile set, each byte the next multiple of 7 xor its tile's number, and the list of
; indexes, 3 onwards in steps of 5, each of them within the set.
make_tiles:
	ld	hl,#tileset
	ld	bc,#0			; B = tile, C = the value
tiles_tile:
	ld	e,#TILE_BYTES
tiles_byte:
	ld	a,c
	add	a,#7
	ld	c,a
	xor	b
	ld	(hl+),a
	dec	e
	jr	nz,tiles_byte
	inc	b
	ld	a,b
	cp	#TILES
	jr	c,tiles_tile
	ld	hl,#order
	ld	a,#3			; A = index
	ld	b,#64
tiles_order:
	ld	c,a
	and	#TILES - 1
	ld	(hl+),a
	ld	a,c
	add	a,#5
	dec	b
	jr	nz,tiles_order
	ret

; Copies B tiles, their indexes in the list from HL on, into vram.
load_tiles:
	ld	de,#vram
load_next:
	ld	a,(hl+)
	push	hl
	push	bc
	ld	l,a
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	bc,#tileset
	add	hl,bc
	call	copy_tile
	pop	bc
	pop	hl
	dec	b
	jr	nz,load_next
	ret

; Copies the tile at HL to DE; both end past it.
copy_tile:
	ld	c,#TILE_BYTES
copy_byte:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	c
	jr	nz,copy_byte
	ret
