; The loops by hand that bench/lib/library.sh measures beside the library, each the best way
; to do its case when its buffers are known: appended to the bench's cartridges.
	.area	_BSS
saved_sp:	.ds	2
	.area	_CODE

; HL = the first page start within space.
page:
	ld	hl,#space+255
	ld	l,#0
	ret

; 4 KB from a page's start set to 0x55, sixteen bytes a round.
hand_fill:
	call	page
	ld	a,#0x55
	ld	b,#0
hf_round:
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	ld	(hl+),a
	dec	b
	jr	nz,hf_round
	ret

; 4 KB from 0000 to a page's start, a page at a time, moving the destination by INC E.
hand_copy:
	call	page
	ld	d,h
	ld	e,l
	ld	hl,#0
	ld	c,#16
hc_page:
	ld	b,#16
hc_round:
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	dec	b
	jr	nz,hc_round
	inc	d
	dec	c
	jr	nz,hc_page
	ret

; The length of text: the address of its 0 less its start, two bytes looked at a step.
hand_strlen:
	ld	hl,#text
	ld	b,h
	ld	c,l
hl_next:
	ld	a,(hl+)
	or	a
	jr	z,hl_end
	ld	a,(hl+)
	or	a
	jr	nz,hl_next
hl_end:
	dec	hl
	ld	a,l
	sub	c
	ld	l,a
	ld	a,h
	sbc	a,b
	ld	h,a
	ret

; text with its 0 to space.
hand_strcpy:
	ld	hl,#text
	ld	de,#space
hs_next:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	or	a
	jr	nz,hs_next
	ret

; text against itself: 0, or the difference of the first bytes that differ.
hand_strcmp:
	ld	hl,#text
	ld	de,#text
hm_next:
	ld	a,(de)
	cp	(hl)
	jr	nz,hm_differ
	inc	de
	inc	hl
	or	a
	jr	nz,hm_next
	ld	hl,#0
	ret
hm_differ:
	sub	(hl)
	ld	l,a
	sbc	a,a
	ld	h,a
	ret

; A tiles from 0000 to tile 0x80 by set_tiles.
lib_tiles:
	ld	l,a
	ld	h,#0
	ld	de,#0x80
	push	de
	push	hl
	ld	hl,#0
	push	hl
	ld	a,#3
	call	_set_tiles
	lda	sp,6(sp)
	ret

; A tiles from 0000 to 8800 by the tight loop, with no check of the display at all.
hand_tiles_tight:
	ld	b,a
	ld	hl,#0
	ld	de,#0x8800
ht_tile:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	b
	jr	nz,ht_tile
	ret

; The same by POP from the source, two bytes each, interrupts being off.
hand_tiles_pop:
	ld	d,a
	ld	(saved_sp),sp
	ld	sp,#0
	ld	hl,#0x8800
hp_tile:
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	pop	bc
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	dec	d
	jr	nz,hp_tile
	ld	a,(saved_sp)
	ld	l,a
	ld	a,(saved_sp+1)
	ld	h,a
	ld	sp,hl
	ret

; A rows of 20 cells from 0000 to the map's top left corner by set_bkg_map.
lib_rows:
	ld	l,a
	ld	h,#0
	ld	de,#0
	push	de
	push	de
	ld	de,#20
	push	de
	push	hl
	ld	hl,#0
	push	hl
	ld	a,#5
	call	_set_bkg_map
	lda	sp,10(sp)
	ret

; The same by a loop of twenty copies a row, the map's next row 12 further.
hand_rows:
	ld	b,a
	ld	hl,#0
	ld	de,#0x9800
hr_row:
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,(hl+)
	ld	(de),a
	inc	e
	ld	a,e
	add	a,#12
	ld	e,a
	jr	nc,hr_next
	inc	d
hr_next:
	dec	b
	jr	nz,hr_row
	ret

; A rows of 32 from 0000 to the map's whole width at 9800 by set_bkg_map.
lib_rows32:
	ld	l,a
	ld	h,#0
	ld	de,#0
	push	de
	push	de
	ld	de,#32
	push	de
	push	hl
	ld	hl,#0
	push	hl
	ld	a,#5
	call	_set_bkg_map
	lda	sp,10(sp)
	ret

; The same by a loop of sixteen copies, two rounds a row.
hand_rows32:
	add	a,a
	ld	b,a
	ld	hl,#0
	ld	de,#0x9800
hw_half:
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	ld	a,(hl+)
	ld	(de),a
	inc	de
	dec	b
	jr	nz,hw_half
	ret

; The screen's 18 rows of 20 from 0000 by set_bkg_map, and by the loop.
lib_screen:
	ld	a,#18
	jp	lib_rows
hand_screen:
	ld	a,#18
	jp	hand_rows

; A cells of the column at map column 35 of a map 40 wide at 0000, by set_bkg_submap.
lib_column:
	ld	l,a
	ld	h,#0
	ld	de,#35
	push	de
	ld	de,#0
	push	de
	ld	de,#1
	push	de
	push	hl
	ld	hl,#0
	push	hl
	ld	hl,#40
	push	hl
	ld	a,#6
	call	_set_bkg_submap
	lda	sp,12(sp)
	ret

; The same by a loop: a cell, the source 40 on, the map 32 on.
hand_column:
	ld	hl,#35
	ld	de,#0x9800+3
	ld	bc,#40
hn_cell:
	push	af
	ld	a,(hl)
	ld	(de),a
	add	hl,bc
	ld	a,e
	add	a,#32
	ld	e,a
	jr	nc,hn_next
	inc	d
hn_next:
	pop	af
	dec	a
	jr	nz,hn_cell
	ret

; A rows of the 13 by A rectangle at column 25 of a map 64 wide at 0000 by set_bkg_submap:
; each row wraps at the map's right edge after 7 cells.
lib_rect13:
	ld	l,a
	ld	h,#0
	ld	de,#25
	push	de
	ld	de,#0
	push	de
	ld	de,#13
	push	de
	push	hl
	ld	hl,#0
	push	hl
	ld	hl,#64
	push	hl
	ld	a,#6
	call	_set_bkg_submap
	lda	sp,12(sp)
	ret

; The same by a loop: 7 cells to columns 25-31, 6 to columns 0-5, the source 64 on a row.
hand_rect13:
	ld	b,a
	ld	hl,#25
	ld	de,#0x9800+25
hr13_row:
	ld	c,#7
hr13_right:
	ld	a,(hl+)
	ld	(de),a
	inc	e
	dec	c
	jr	nz,hr13_right
	ld	a,e
	sub	#32
	ld	e,a
	ld	c,#6
hr13_left:
	ld	a,(hl+)
	ld	(de),a
	inc	e
	dec	c
	jr	nz,hr13_left
	ld	a,e			; the next row: the map 32 on, the source 64
	add	a,#32-6+25
	ld	e,a
	jr	nc,hr13_map
	inc	d
hr13_map:
	ld	a,l
	add	a,#64-13
	ld	l,a
	jr	nc,hr13_next
	inc	h
hr13_next:
	dec	b
	jr	nz,hr13_row
	ret

; A cells of the column at map column 35 from row 20 of a map 40 wide at 0000 by
; set_bkg_submap: rows 20-31 of the background, then from row 0.
lib_column_wrap:
	ld	l,a
	ld	h,#0
	ld	de,#35
	push	de
	ld	de,#20
	push	de
	ld	de,#1
	push	de
	push	hl
	ld	hl,#0
	push	hl
	ld	hl,#40
	push	hl
	ld	a,#6
	call	_set_bkg_submap
	lda	sp,12(sp)
	ret

; The same by a loop: a cell, the source 40 on, the map 32 on and back to its top at its end.
hand_column_wrap:
	ld	hl,#20*40+35
	ld	de,#0x9800+20*32+3
	ld	bc,#40
hcw_cell:
	push	af
	ld	a,(hl)
	ld	(de),a
	add	hl,bc
	ld	a,e
	add	a,#32
	ld	e,a
	jr	nc,hcw_next
	inc	d
	ld	a,d
	cp	#0x9C
	jr	nz,hcw_next
	ld	d,#0x98
hcw_next:
	pop	af
	dec	a
	jr	nz,hcw_cell
	ret

; A cells of row 0 from column 20 of a map 64 wide at 0000 by set_bkg_submap: columns 20-31
; of the background, then from column 0.
lib_row_wrap:
	ld	l,a
	ld	h,#0
	ld	de,#20
	push	de
	ld	de,#0
	push	de
	push	hl
	ld	de,#1
	push	de
	ld	hl,#0
	push	hl
	ld	hl,#64
	push	hl
	ld	a,#6
	call	_set_bkg_submap
	lda	sp,12(sp)
	ret

; The same by a loop: a cell, the column on by one within the row.
hand_row_wrap:
	ld	b,a
	ld	hl,#20
	ld	e,#20
hrw_cell:
	ld	d,#0x98
	ld	a,(hl+)
	ld	(de),a
	ld	a,e
	inc	a
	and	#31
	ld	e,a
	dec	b
	jr	nz,hrw_cell
	ret

; A column of 18 (the screen's height) and a row of 21 (its width and the tile partly seen),
; each wrapping at the background map's edge, by set_bkg_submap and by the loops.
lib_column18:
	ld	a,#18
	jp	lib_column_wrap
hand_column18:
	ld	a,#18
	jp	hand_column_wrap
lib_row21:
	ld	a,#21
	jp	lib_row_wrap
hand_row21:
	ld	a,#21
	jp	hand_row_wrap
