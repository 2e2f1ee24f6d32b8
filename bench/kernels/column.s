; The column copy of column.c written by hand: DE walks down the map, HL down the background
; by 32 a row, stepped back 1024 when its row wraps past 31; B keeps that row.
	.module	column
	.globl	_main, _display_off

MAP_W	=	128
MAP_H	=	18
BG_W	=	32
BG_H	=	32

	.area	_BSS
map:	.ds	MAP_W * MAP_H
bg:	.ds	BG_W * BG_H

	.area	_CODE
_main:
	call	_display_off
	call	make_map
	ld	hl,#0
	push	hl			; the sum
	ld	b,#0			; B = pass
pass_next:
	ld	c,#0			; C = x
column_next:
	push	bc
	ld	a,c			; the top row, (x >> 2) + pass
	srl	a
	srl	a
	add	a,b
	ld	b,a
	call	copy_column
	pop	bc
	ld	a,c			; the sum gains bg[(x & 31) * 33]
	and	#31
	ld	l,a
	ld	h,#0
	ld	d,h
	ld	e,l
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,de
	ld	de,#bg
	add	hl,de
	ld	e,(hl)
	ld	d,#0
	pop	hl
	add	hl,de
	push	hl
	inc	c
	bit	7,c
	jr	z,column_next		; x < 128
	inc	b
	ld	a,b
	cp	#4
	jr	c,pass_next
	pop	hl			; and every byte of the background
	ld	de,#bg
	ld	bc,#BG_W * BG_H		; C from 0: B rounds of 256
sum_next:
	ld	a,(de)
	inc	de
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	dec	c
	jr	nz,sum_next
	dec	b
	jr	nz,sum_next
	ret

; map[y][x] = x + (y << 3), the cells in order.
make_map:
	ld	hl,#map
	ld	b,#0			; B = y << 3
map_row:
	ld	c,#0			; C = x
map_cell:
	ld	a,c
	add	a,b
	ld	(hl+),a
	inc	c
	bit	7,c
	jr	z,map_cell		; x < 128
	ld	a,b
	add	a,#8
	ld	b,a
	cp	#MAP_H * 8
	jr	c,map_row
	ret

; Copies column C of the map into the background's column C & 31, from its row B & 31 down.
copy_column:
	ld	a,b
	and	#BG_H - 1
	ld	b,a			; B = the background's row
	ld	l,a
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,c
	and	#BG_W - 1
	or	l
	ld	l,a
	ld	de,#bg
	add	hl,de
	push	hl
	ld	hl,#map
	ld	e,c
	ld	d,#0
	add	hl,de
	ld	d,h
	ld	e,l			; DE -> the map's cell
	pop	hl			; HL -> the background's
	ld	c,#MAP_H
copy_cell:
	ld	a,(de)
	ld	(hl),a
	ld	a,e			; the map's next row
	add	a,#MAP_W
	ld	e,a
	ld	a,d
	adc	a,#0
	ld	d,a
	ld	a,l			; the background's, back to its top after row 31
	add	a,#BG_W
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	inc	b
	bit	5,b
	jr	z,copy_row
	ld	b,#0
	ld	a,h
	sub	#(BG_W * BG_H) >> 8
	ld	h,a
copy_row:
	dec	c
	jr	nz,copy_cell
	ret
