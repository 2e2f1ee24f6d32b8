; The score of score.c written by hand: add_score gets the digit's address and its number
; (the count of carries it may make) in place of the place, as the callers know both.
	.module	score
	.globl	_main, _display_off

DIGITS	=	6
TILE_0	=	0x10
TILE_BLANK	=	0
FRAMES	=	1000

	.area	_BSS
score:	.ds	DIGITS
hud:	.ds	DIGITS

	.area	_CODE
_main:
	call	_display_off
	ld	hl,#0
	push	hl			; the sum
	ld	bc,#0			; BC = frame
frame_next:
	ld	a,c			; (frame & 7) + 1 tens
	and	#7
	inc	a
	ld	e,a
	ld	d,#DIGITS - 1 - 1
	ld	hl,#score + DIGITS - 1 - 1
	call	add_score
	ld	a,c			; 5 hundreds every 4th frame
	and	#3
	jr	nz,frame_draw
	ld	e,#5
	ld	d,#DIGITS - 1 - 2
	ld	hl,#score + DIGITS - 1 - 2
	call	add_score
frame_draw:
	push	bc
	call	draw_score
	pop	bc
	pop	hl			; the sum gains hud[3]
	ld	a,(hud + 3)
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	push	hl
	inc	bc
	ld	a,c
	cp	#FRAMES & 0xFF
	jr	nz,frame_next
	ld	a,b
	cp	#FRAMES >> 8
	jr	nz,frame_next
	pop	hl
	ld	a,(hud)
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	ret

; E added to digit D of the score (HL -> it), the carries taken up as far as digit 0. Keeps BC.
add_score:
	ld	a,(hl)
	add	a,e
add_digit:
	cp	#10
	jr	c,add_done
	sub	#10
	ld	(hl),a
	ld	a,d
	and	a
	ret	z			; the first digit keeps what is left
	dec	d
	dec	hl
	ld	a,(hl)
	inc	a
	jr	add_digit
add_done:
	ld	(hl),a
	ret

; The digits as tiles in hud; C is 1 while only zeros came, which are drawn blank, but the last
; digit always shows.
draw_score:
	ld	hl,#score
	ld	de,#hud
	ld	bc,#DIGITS << 8 | 1	; B = digits left, C = leading
draw_next:
	ld	a,(hl)
	and	a
	jr	nz,draw_seen
	ld	a,b
	dec	a
	jr	nz,draw_tile		; a zero, not the last digit
draw_seen:
	ld	c,#0
draw_tile:
	ld	a,c
	and	a
	ld	a,#TILE_BLANK
	jr	nz,draw_put
	ld	a,(hl)
	add	a,#TILE_0
draw_put:
	ld	(de),a
	inc	de
	inc	hl
	dec	b
	jr	nz,draw_next
	ret
