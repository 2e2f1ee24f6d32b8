; The collision test of collision.c written by hand: a bullet's box is held in B, C, D and E
; (its left, right, top and bottom) while overlap walks the enemies with HL; the counts of the
; two loops are kept in memory. Every sum of a place and a size fits in a byte.
	.module	collision
	.globl	_main, _display_off

BULLETS	=	8
ENEMIES	=	10
; A box: x, y, w, h; an enemy: its box, dx, hits.
BOX_SIZE	=	4
ENEMY_SIZE	=	6
ENEMY_DX	=	4
ENEMY_HITS	=	5

	.area	_BSS
bullets:	.ds	BULLETS * BOX_SIZE
enemies:	.ds	ENEMIES * ENEMY_SIZE
hits:	.ds	1
bullets_left:	.ds	1
enemies_left:	.ds	1

	.area	_CODE
_main:
	call	_display_off
	call	place
	ld	hl,#0
	push	hl			; the total
	ld	a,#80			; frames
frame:
	push	af
	call	move
	call	collide
	ld	e,a
	ld	d,#0
	pop	af
	pop	hl
	add	hl,de
	push	hl
	dec	a
	jr	nz,frame
	pop	hl
	ld	a,(enemies + 3 * ENEMY_SIZE + ENEMY_HITS)
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	ret

; Bullets 4 x 8 from (12, 140) in steps of (18, -13); enemies 16 x 12 from (10, 20) in steps
; of (14, 11), dx 2 for an odd one, else -1.
place:
	ld	hl,#bullets
	ld	bc,#0x0C8C		; B = x, C = y
	ld	e,#BULLETS
place_bullet:
	ld	a,b
	ld	(hl+),a
	ld	a,c
	ld	(hl+),a
	ld	a,#4
	ld	(hl+),a
	ld	a,#8
	ld	(hl+),a
	ld	a,b
	add	a,#18
	ld	b,a
	ld	a,c
	sub	#13
	ld	c,a
	dec	e
	jr	nz,place_bullet
	ld	hl,#enemies
	ld	bc,#0x0A14		; B = x, C = y
	ld	e,#0			; E = the enemy's number
place_enemy:
	ld	a,b
	ld	(hl+),a
	ld	a,c
	ld	(hl+),a
	ld	a,#16
	ld	(hl+),a
	ld	a,#12
	ld	(hl+),a
	ld	a,#-1
	bit	0,e
	jr	z,place_dx
	ld	a,#2
place_dx:
	ld	(hl+),a
	inc	hl			; hits, 0 from the start
	ld	a,b
	add	a,#14
	ld	b,a
	ld	a,c
	add	a,#11
	ld	c,a
	inc	e
	ld	a,e
	cp	#ENEMIES
	jr	c,place_enemy
	ret

; The bullets 4 up, back to 140 below 8; the enemies by dx, turned outside 8 to 144.
move:
	ld	hl,#bullets + 1		; the first bullet's y
	ld	de,#BOX_SIZE
	ld	b,#BULLETS
move_bullet:
	ld	a,(hl)
	sub	#4
	cp	#8
	jr	nc,move_flown
	ld	a,#140
move_flown:
	ld	(hl),a
	add	hl,de
	dec	b
	jr	nz,move_bullet
	ld	hl,#enemies
	ld	de,#ENEMY_SIZE
	ld	b,#ENEMIES
move_enemy:
	push	hl
	ld	c,(hl)			; C = x
	inc	hl
	inc	hl
	inc	hl
	inc	hl			; HL -> dx
	ld	a,(hl)
	add	a,c
	ld	c,a
	cp	#8
	jr	c,move_turn
	cp	#145
	jr	c,move_walked
move_turn:
	xor	a
	sub	(hl)
	ld	(hl),a
move_walked:
	pop	hl
	ld	(hl),c
	add	hl,de
	dec	b
	jr	nz,move_enemy
	ret

; Every bullet against every enemy; an enemy hit counts it. A = the hits of this frame.
collide:
	xor	a
	ld	(hits),a
	ld	hl,#bullets
	ld	a,#BULLETS
collide_bullet:
	ld	(bullets_left),a
	ld	a,(hl+)
	ld	b,a			; B = left
	ld	a,(hl+)
	ld	d,a			; D = top
	ld	a,(hl+)
	add	a,b
	ld	c,a			; C = right
	ld	a,(hl+)
	add	a,d
	ld	e,a			; E = bottom
	push	hl
	ld	hl,#enemies
	ld	a,#ENEMIES
collide_enemy:
	ld	(enemies_left),a
	call	overlap
	jr	nc,collide_missed
	dec	hl
	inc	(hl)			; its hits
	inc	hl
	ld	a,(hits)
	inc	a
	ld	(hits),a
collide_missed:
	ld	a,(enemies_left)
	dec	a
	jr	nz,collide_enemy
	pop	hl
	ld	a,(bullets_left)
	dec	a
	jr	nz,collide_bullet
	ld	a,(hits)
	ret

; Whether the enemy at HL overlaps the bullet's box in B, C, D, E: carry set when it does. HL
; ends at the next enemy whatever the answer.
overlap:
	ld	a,(hl+)			; x; HL -> y
	cp	c
	jr	nc,apart_at_y		; x >= the bullet's right
	inc	hl
	add	a,(hl)			; x + w
	dec	hl
	cp	b
	jr	c,apart_at_y
	jr	z,apart_at_y		; x + w <= the bullet's left
	ld	a,(hl+)			; y; HL -> w
	cp	e
	jr	nc,apart_at_w		; y >= the bullet's bottom
	inc	hl
	add	a,(hl)			; y + h; HL -> h
	cp	d
	jr	c,apart_at_h
	jr	z,apart_at_h		; y + h <= the bullet's top
	inc	hl
	inc	hl
	inc	hl
	scf
	ret
apart_at_y:
	inc	hl
apart_at_w:
	inc	hl
apart_at_h:
	inc	hl
	inc	hl
	inc	hl
	and	a
	ret
