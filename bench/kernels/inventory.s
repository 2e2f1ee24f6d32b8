; The inventory of inventory.c written by hand: find walks the table with HL and answers in
; the carry, leaving HL at the first free slot when the id is not there, which is where add
; puts a new item.
	.module	inventory
	.globl	_main, _display_off

SLOTS	=	16
MOST	=	99
STEPS	=	1000
; An item: id, count, price (a word).
ITEM_SIZE	=	4

	.area	_BSS
bag:	.ds	SLOTS * ITEM_SIZE
used:	.ds	1
gold:	.ds	2

	.area	_CODE
_main:
	call	_display_off
	ld	bc,#STEPS
	ld	a,#1			; A = the seed
step:
	push	bc
	srl	a			; the next seed: the taps in when a 1 falls out
	jr	nc,step_seed
	xor	#0xB8
step_seed:
	push	af
	ld	c,a
	and	#31
	bit	7,c
	ld	c,a			; C = id
	jr	z,step_add
	call	take
	jr	step_done
step_add:
	ld	l,c			; DE = the price, (id << 4) + 50
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	de,#50
	add	hl,de
	ld	d,h
	ld	e,l
	pop	af
	push	af
	swap	a			; B = the count, (seed >> 5) + 1
	rrca
	and	#7
	inc	a
	ld	b,a
	call	add
step_done:
	pop	af
	pop	bc
	dec	bc
	ld	e,a
	ld	a,b
	or	c
	ld	a,e
	jr	nz,step
	ld	a,(gold)		; the gold and the counts
	ld	l,a
	ld	a,(gold + 1)
	ld	h,a
	ld	a,(used)
	and	a
	ret	z
	ld	b,a
	ld	de,#bag + 1
total_next:
	ld	a,(de)
	add	a,l
	ld	l,a
	adc	a,h
	sub	l
	ld	h,a
	inc	de
	inc	de
	inc	de
	inc	de
	dec	b
	jr	nz,total_next
	ret

; The item of id C: carry set and HL -> it when it is there, else carry clear and HL -> the
; slot after the last used. Changes A, B and DE.
find:
	ld	hl,#bag
	ld	a,(used)
	and	a
	ret	z
	ld	b,a
	ld	de,#ITEM_SIZE
find_next:
	ld	a,(hl)
	cp	c
	jr	z,find_found
	add	hl,de
	dec	b
	jr	nz,find_next
	and	a
	ret
find_found:
	scf
	ret

; B more of item C, at the price DE when it is new; none when the table is full.
add:
	push	de
	push	bc
	call	find
	pop	bc
	pop	de
	jr	c,add_have
	ld	a,(used)
	cp	#SLOTS
	ret	z
	inc	a
	ld	(used),a
	ld	a,c
	ld	(hl+),a			; id
	xor	a
	ld	(hl+),a			; count
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl-),a			; price
	dec	hl
	jr	add_count
add_have:
	inc	hl
add_count:				; HL -> the count
	ld	a,(hl)
	add	a,b
	cp	#MOST + 1
	jr	c,add_kept
	ld	a,#MOST
add_kept:
	ld	(hl),a
	ret

; One of item C taken for its price, if there is one.
take:
	call	find
	ret	nc
	inc	hl
	ld	a,(hl)
	and	a
	ret	z
	dec	a
	ld	(hl+),a
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)			; DE = the price
	ld	a,(gold)
	add	a,e
	ld	(gold),a
	ld	a,(gold + 1)
	adc	a,d
	ld	(gold + 1),a
	ret
