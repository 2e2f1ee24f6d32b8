; malloc calloc realloc free on the heap: the work RAM from the end of the globals (the label
; of _BSSEND) to the sprite table's copy. A block is a word of its size in bytes (even, the
; word included), bit 0 set while it is in use, then the bytes it gives. The blocks cover the
; heap from its first even address to its end. free only clears the bit; malloc and realloc
; join free neighbours as they pass them, and take the first block that is large enough.
; State lies in _BSS: an interrupt handler must not use the heap while the program does.

	.module	heap
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_malloc, _calloc, _realloc, _free, _shadow_oam, .mul, .udiv, .copy_fast, .fill_fast

	.area	_BSS
.hp_ready:	.ds	1		; 1 once the first block is written; 2 for no heap at all
.hp_first:	.ds	2
.hp_need:	.ds	2

	.area	_BSSEND
.hp_start:				; after every global

HEAP_END	=	_shadow_oam

	.area	_CODE
; malloc(n): the address of n new bytes, or NULL when no free block holds them (and for 0).
_malloc:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
; HL = a new block of HL bytes, or 0. Changes A, BC, DE.
.hp_alloc:
	call	.hp_size
	ret	c			; 0 or too large: HL = 0
	ld	(.hp_need),hl
	call	.hp_init
	jr	c,.hpa_none
	ld	hl,(.hp_first)
.hpa_block:				; HL = a block
	call	.hp_at_end
	jr	nc,.hpa_none
	bit	0,(hl)
	jr	nz,.hpa_next
	call	.hp_join		; BC = its size, with the free ones after it
	call	.hp_take
	ret	nc
.hpa_next:
	call	.hp_next
	jr	.hpa_block
.hpa_none:
	ld	hl,#0
	ret

; HL = the block's size for HL bytes: the word and the bytes, rounded up to even. Carry set
; (and HL = 0) for 0 bytes and for more than the heap could ever hold.
.hp_size:
	ld	a,h
	or	l
	jr	z,.hps_none
	ld	a,h
	cp	#0xFF
	jr	z,.hps_none
	inc	hl
	inc	hl
	inc	hl
	res	0,l
	and	a
	ret
.hps_none:
	ld	hl,#0
	scf
	ret

; The first block written once: the whole heap, free. Carry set when the globals leave no
; heap (less than one block of 2 bytes).
.hp_init:
	ld	a,(.hp_ready)
	cp	#1
	ret	z			; ready: carry clear
	cp	#2
	scf
	ret	z			; no heap
	ld	hl,#.hp_start+1
	res	0,l
	ld	(.hp_first),hl
	ld	de,#HEAP_END
	ld	a,e
	sub	l
	ld	c,a
	ld	a,d
	sbc	a,h
	ld	b,a			; BC = the heap's size, even
	ld	a,#2
	jr	c,.hpi_none		; the globals reach past it: no heap
	ld	a,b
	or	a
	jr	nz,.hpi_write
	ld	a,c
	cp	#4
	ld	a,#2
	jr	c,.hpi_none
.hpi_write:
	ld	(hl),c
	inc	hl
	ld	(hl),b
	ld	a,#1
	ld	(.hp_ready),a
	and	a
	ret
.hpi_none:
	ld	(.hp_ready),a
	scf
	ret

; Carry set while HL lies below the heap's end. Changes A.
.hp_at_end:
	push	de
	ld	de,#HEAP_END
	ld	a,l
	sub	e
	ld	a,h
	sbc	a,d
	pop	de
	ret

; BC = the size of the block HL (bit 0 left out). Changes A.
.hp_block_size:
	ld	a,(hl+)
	ld	b,(hl)
	dec	hl
	and	#0xFE
	ld	c,a
	ret

; HL = the block after the block HL. Changes A and BC.
.hp_next:
	call	.hp_block_size
	add	hl,bc
	ret

; The block HL (in use or not) joined with the free blocks that follow it: BC = its new size,
; written into its word with the bit as it was. Keeps HL; changes A and DE.
.hp_join:
	call	.hp_block_size
.hpj_more:
	push	hl
	add	hl,bc			; the next block
	call	.hp_at_end
	jr	nc,.hpj_done
	bit	0,(hl)
	jr	nz,.hpj_done
	ld	a,(hl+)			; its size (free: bit 0 clear)
	ld	h,(hl)
	ld	l,a
	add	hl,bc
	ld	b,h
	ld	c,l
	pop	hl
	jr	.hpj_more
.hpj_done:
	pop	hl
	ld	a,(hl)
	and	#1
	or	c
	ld	(hl+),a
	ld	(hl),b
	dec	hl
	ret

; Takes .hp_need bytes of the block HL of BC bytes for use: carry set when they do not fit;
; else HL = the address after its word, and what is left beyond a block of 4 bytes is a free
; block of its own. Changes A, BC, DE.
.hp_take:
	ld	de,(.hp_need)
	ld	a,c
	sub	e
	ld	c,a
	ld	a,b
	sbc	a,d
	ld	b,a			; BC = what is left
	ret	c
	jr	nz,.hpt_split
	ld	a,c
	cp	#4
	jr	nc,.hpt_split
	set	0,(hl)			; the whole block
	inc	hl
	inc	hl
	and	a
	ret
.hpt_split:
	ld	a,e
	or	#1
	ld	(hl+),a
	ld	(hl),d
	dec	hl
	push	hl
	add	hl,de
	ld	(hl),c			; the rest, free
	inc	hl
	ld	(hl),b
	pop	hl
	inc	hl
	inc	hl
	and	a
	ret

; free(p): the block of p free again; free(NULL) does nothing.
_free:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
.hp_free:
	ld	a,h
	or	l
	ret	z
	dec	hl
	dec	hl
	res	0,(hl)
	ret

; calloc(n, size): n * size bytes set to 0, or NULL (also when the product passes 16 bits).
_calloc:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl+)
	ld	b,a			; BC = size
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = n
	ld	a,b
	or	c
	jp	z,.hps_none
	ld	a,h
	or	l
	jp	z,.hps_none
	push	hl
	push	bc
	ld	d,b
	ld	e,c
	call	.mul			; HL = n * size, in 16 bits
	pop	bc
	push	hl
	ld	d,h
	ld	e,l
	ld	h,b
	ld	l,c
	call	.udiv			; the product over size: n again unless it passed 16 bits
	pop	bc			; the product
	pop	de			; n
	ld	a,l
	cp	e
	jp	nz,.hps_none
	ld	a,h
	cp	d
	jp	nz,.hps_none
	ld	h,b
	ld	l,c
	push	bc
	call	.hp_alloc
	pop	bc
	ld	a,h
	or	l
	ret	z
	push	hl
	xor	a
	call	.fill_fast
	pop	hl
	ret

; realloc(p, n): the block of p made to hold n bytes, in its place when the free blocks after
; it allow, else moved to a new block (its bytes copied, the old block freed); NULL, with the
; old block kept, when no block holds n. realloc(NULL, n) is malloc(n), realloc(p, 0) is
; free(p) and gives NULL.
_realloc:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = n
	push	hl
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = p
	ld	a,h
	or	l
	pop	de
	jr	nz,.hpr_block
	ld	h,d
	ld	l,e
	jp	.hp_alloc
.hpr_block:
	ld	a,d
	or	e
	jr	nz,.hpr_size
	call	.hp_free
	ld	hl,#0
	ret
.hpr_size:
	push	hl			; p
	ld	h,d
	ld	l,e
	call	.hp_size
	pop	de
	ret	c			; too large: HL = 0
	ld	(.hp_need),hl
	ld	h,d
	ld	l,e
	dec	hl
	dec	hl			; the block
	call	.hp_join		; BC = its size now
	push	bc
	call	.hp_take_used
	pop	bc
	ret	nc
	push	hl			; the block
	push	bc			; its size
	ld	hl,(.hp_need)
	dec	hl
	dec	hl
	call	.hp_alloc
	pop	bc
	pop	de
	ld	a,h
	or	l
	ret	z
	push	hl			; the new bytes
	inc	de
	inc	de			; the old bytes
	dec	bc
	dec	bc
	push	de
	call	.copy_fast		; BC bytes from DE to HL
	pop	hl
	call	.hp_free
	pop	hl
	ret

; .hp_take for the block HL in use, of BC bytes: the same, its bit kept set.
.hp_take_used:
	res	0,(hl)
	call	.hp_take
	ret	nc
	set	0,(hl)
	ret
