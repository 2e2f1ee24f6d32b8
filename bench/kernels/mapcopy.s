; The map copy of mapcopy.c written by hand: DE walks the map and HL the screen, a row of the
; window at a time, each pointer stepped to its next row by the rest of its width.
	.module	mapcopy
	.globl	_main, _display_off

MAP_W	=	64
MAP_H	=	32
VIEW_W	=	20
VIEW_H	=	18
SCREEN_W	=	32

	.area	_BSS
map:	.ds	MAP_W * MAP_H
screen:	.ds	SCREEN_W * VIEW_H

	.area	_CODE
_main:
	call	_display_off
	call	make_map
	ld	hl,#0
	push	hl			; the sum
	xor	a			; A = round
next_round:
	push	af
	ld	c,a			; DE = map + (round >> 3) * 64 + (round & 31)
	and	#0xF8
	ld	l,a
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,c
	and	#31
	or	l
	ld	l,a
	ld	de,#map
	add	hl,de
	ld	d,h
	ld	e,l
	call	draw_view
	pop	af			; the sum gains screen[(round & 15) * 32 + (round >> 2)]
	push	af
	ld	c,a
	and	#15
	ld	l,a
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,c
	rrca
	rrca
	and	#0x3F
	or	l
	ld	l,a
	ld	de,#screen
	add	hl,de
	ld	e,(hl)
	ld	d,#0
	pop	af
	pop	hl
	add	hl,de
	push	hl
	inc	a
	cp	#64
	jr	c,next_round
	pop	hl
	ret

; map[y][x] = x ^ (y << 2), the cells in order.
make_map:
	ld	hl,#map
	ld	b,#0			; B = y << 2
map_row:
	ld	c,#0			; C = x
map_cell:
	ld	a,c
	xor	b
	ld	(hl+),a
	inc	c
	ld	a,c
	cp	#MAP_W
	jr	c,map_cell
	ld	a,b
	add	a,#4
	ld	b,a
	cp	#MAP_H * 4
	jr	c,map_row
	ret

; Copies the window whose first cell is at DE into the screen.
draw_view:
	ld	hl,#screen
	ld	b,#VIEW_H
view_row:
	ld	c,#VIEW_W
view_cell:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	dec	c
	jr	nz,view_cell
	ld	a,e			; each pointer to the start of its next row
	add	a,#MAP_W - VIEW_W
	ld	e,a
	ld	a,d
	adc	a,#0
	ld	d,a
	ld	a,l
	add	a,#SCREEN_W - VIEW_W
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	dec	b
	jr	nz,view_row
	ret
