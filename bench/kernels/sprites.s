; The sprites of sprites.c written by hand: HL walks the structures and DE the shadow table,
; B counts the sprites; a bounce is out of the straight path, where it steps HL to the flags
; and back.
	.module	sprites
	.globl	_main, _display_off

SPRITES	=	40
FLIP_X	=	0x20
FLIP_Y	=	0x40
; A sprite: x, y, dx, dy, tile, flags.
SPRITE_SIZE	=	6

	.area	_BSS
sprites:	.ds	SPRITES * SPRITE_SIZE
shadow:	.ds	SPRITES * 4

	.area	_CODE
_main:
	call	_display_off
	call	place_sprites
	ld	c,#100			; frames (move_sprites keeps C)
frame:
	call	move_sprites
	dec	c
	jr	nz,frame
	ld	hl,#shadow		; the sum of the shadow's bytes
	ld	de,#0
	ld	b,#SPRITES * 4
sum_next:
	ld	a,(hl+)
	add	a,e
	ld	e,a
	ld	a,d
	adc	a,#0
	ld	d,a
	dec	b
	jr	nz,sum_next
	ld	h,d
	ld	l,e
	ret

; x from 20 in steps of 3, y from 30 in steps of 2; dx 1 for an odd sprite, else -2; dy 3
; when bit 1 of its number is set, else -1; its number as its tile.
place_sprites:
	ld	hl,#sprites
	ld	bc,#0x141E		; B = x, C = y
	ld	e,#0			; E = the sprite's number
place_next:
	ld	a,b
	ld	(hl+),a
	ld	a,c
	ld	(hl+),a
	ld	a,#-2
	bit	0,e
	jr	z,place_dx
	ld	a,#1
place_dx:
	ld	(hl+),a
	ld	a,#-1
	bit	1,e
	jr	z,place_dy
	ld	a,#3
place_dy:
	ld	(hl+),a
	ld	a,e
	ld	(hl+),a			; tile
	xor	a
	ld	(hl+),a			; flags
	ld	a,b
	add	a,#3
	ld	b,a
	inc	c
	inc	c
	inc	e
	ld	a,e
	cp	#SPRITES
	jr	c,place_next
	ret

; One frame: each sprite moved and bounced, then its y, x, tile and flags written out.
move_sprites:
	ld	hl,#sprites
	ld	de,#shadow
	ld	b,#SPRITES
move_next:
	inc	hl
	inc	hl
	ld	a,(hl-)			; dx
	dec	hl
	add	a,(hl)
	ld	(hl),a			; x += dx
	cp	#8
	jr	c,flip_x
	cp	#153
	jr	nc,flip_x
x_done:
	inc	hl
	inc	hl
	inc	hl
	ld	a,(hl-)			; dy
	dec	hl
	add	a,(hl)
	ld	(hl),a			; y += dy
	cp	#16
	jr	c,flip_y
	cp	#145
	jr	nc,flip_y
y_done:
	ld	(de),a			; HL -> y, A = y
	inc	de
	dec	hl
	ld	a,(hl+)
	ld	(de),a			; x
	inc	de
	inc	hl
	inc	hl
	inc	hl
	ld	a,(hl+)
	ld	(de),a			; tile
	inc	de
	ld	a,(hl+)
	ld	(de),a			; flags; HL -> the next sprite
	inc	de
	dec	b
	jr	nz,move_next
	ret
flip_x:					; HL -> x
	inc	hl
	inc	hl
	xor	a
	sub	(hl)
	ld	(hl+),a			; dx = -dx
	inc	hl
	inc	hl
	ld	a,(hl)
	xor	#FLIP_X
	ld	(hl-),a
	dec	hl
	dec	hl
	dec	hl
	dec	hl
	jr	x_done
flip_y:					; HL -> y
	inc	hl
	inc	hl
	xor	a
	sub	(hl)
	ld	(hl+),a			; dy = -dy
	inc	hl
	ld	a,(hl)
	xor	#FLIP_Y
	ld	(hl-),a
	dec	hl
	dec	hl
	dec	hl
	ld	a,(hl)
	jr	y_done
