; The text screen: the font in tiles 20-7E (text_font_at moves it), the background map at
; 9800 as 20 columns by 18 rows of the characters' tiles, and a cursor. A copy of the screen
; in work RAM lets the screen scroll without reading video RAM back.
;
; Video RAM is written only while the display is in a mode that allows it (horizontal or
; vertical blank), so the screen works on the hardware too.

	.module	screen
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.scr_init, .putc, .font, .fill_fast, .vram_copy, .globals_fit, .trap
	.globl	_putchar, _puts, _gotoxy, _cls, .ints_restore, .text_tile

LCDC	=	0x40		; high-page offsets of the display registers
STAT	=	0x41

COLS	=	20
ROWS	=	18
STRIDE	=	32		; bytes per row, in the map and in the copy
MAP	=	0x9800
TILES	=	0x8000
BLANK	=	0x20
LCD_ON	=	0x91		; display on, tiles at 8000, map at 9800, background on

	.area	_BSS
.scr_x:	.ds	1		; 0-20; 20 means the next character goes to a new line
.scr_y:	.ds	1		; 0-18; 18 means the next character scrolls first
.scr_copy:
	.ds	ROWS*STRIDE

	.area	_CODE

; The text screen's start-up hook, with the display off: the font into tiles 20-7E, the copy
; blank, the cursor at the top left. A program whose globals are too big to start says so here
; and halts.
.scr_init:
	ld	hl,#TILES+BLANK*16
	ld	de,#.font		; each font row goes to both bit planes, colour 3
	ld	b,#0x7F-BLANK
.init_font:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	ld	a,(de)
	inc	de
	ld	(hl+),a
	ld	(hl+),a
	dec	b
	jr	nz,.init_font
	call	.copy_blank
	call	.globals_fit
	ret	nc
	ld	hl,#MAP			; straight into the map, the display still off: the globals,
	ld	de,#.ram_full_text	; which may lie in the stack, are not read
	call	.scr_line
	ld	hl,#MAP+STRIDE
	call	.scr_line
	ld	a,#LCD_ON
	ldh	(LCDC),a
	jp	.trap

; Copies the text at DE up to its line feed or 0 to HL; DE after that character.
.scr_line:
	ld	a,(de)
	inc	de
	cp	#10
	ret	z
	or	a
	ret	z
	ld	(hl+),a
	jr	.scr_line

	.area	_INITEND		; the start-up calls it (crt0.s)
	call	.scr_init

	.area	_DATA
.ram_full_text:
	.ascii	"Globals too big:"
	.db	10
	.ascii	"they reach the stack"
	.db	0

	.area	_CODE
; Fills the copy with blanks and puts the cursor at the top left.
.copy_blank:
	ld	hl,#.scr_copy
	ld	bc,#ROWS*STRIDE
	ld	a,(.text_tile)
	add	a,#BLANK
	call	.fill_fast
	xor	a
	ld	(.scr_x),a
	ld	(.scr_y),a
	ret

; Writes A to the video RAM address HL once the display allows it; keeps BC, DE and HL. No
; interrupt comes between the check of STAT and the write.
.vram_put:
	push	bc
	ld	b,a
.vp_wait:
	di
	ldh	a,(STAT)
	and	#2
	jr	z,.vp_write
	call	.ints_restore
	jr	.vp_wait
.vp_write:
	ld	(hl),b
	call	.ints_restore
	pop	bc
	ret

; Copies the visible part of the copy to the map.
.scr_show:
	ld	hl,#MAP
	ld	de,#.scr_copy
	ld	b,#ROWS
.show_row:
	push	bc
	ld	bc,#COLS
	call	.vram_copy
	pop	bc
	ld	a,e			; on to the next row: STRIDE - COLS further in both
	add	a,#STRIDE-COLS
	ld	e,a
	ld	a,d
	adc	a,#0
	ld	d,a
	ld	a,l
	add	a,#STRIDE-COLS
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	dec	b
	jr	nz,.show_row
	ret

; Moves every row up by one, blanks the last row and leaves the cursor on it. Keeps BC.
.scroll:
	push	bc
	ld	hl,#.scr_copy
	ld	de,#.scr_copy+STRIDE
	ld	bc,#(ROWS-1)*STRIDE
.scroll_move:
	ld	a,(de)
	inc	de
	ld	(hl+),a
	dec	bc
	ld	a,b
	or	c
	jr	nz,.scroll_move
	ld	b,#STRIDE		; HL is at the last row now
	ld	a,(.text_tile)
	add	a,#BLANK
.scroll_blank:
	ld	(hl+),a
	dec	b
	jr	nz,.scroll_blank
	ld	a,#ROWS-1
	ld	(.scr_y),a
	call	.scr_show
	pop	bc
	ret

; Puts the character A on the screen at the cursor. Line feed starts a new line, carriage
; return goes back to the start of the line, tab moves to the next multiple of 4 columns,
; backspace moves back one column. Every other code is written as it is, so tiles of a
; program's own design show for the codes outside 20-7E. Keeps BC, DE and HL.
.putc:
	push	hl
	push	de
	push	bc
	cp	#10
	jr	z,.putc_lf
	cp	#13
	jr	z,.putc_cr
	cp	#9
	jr	z,.putc_tab
	cp	#8
	jr	z,.putc_bs
	call	.put_glyph
.putc_done:
	pop	bc
	pop	de
	pop	hl
	ret
.putc_lf:
	ld	a,(.scr_y)
	cp	#ROWS
	call	nc,.scroll
	ld	hl,#.scr_y
	inc	(hl)
.putc_cr:
	xor	a
	ld	(.scr_x),a
	jr	.putc_done
.putc_tab:
	ld	a,#BLANK
	call	.put_glyph
	ld	a,(.scr_x)
	cp	#COLS
	jr	nc,.putc_done
	and	#3
	jr	nz,.putc_tab
	jr	.putc_done
.putc_bs:
	ld	a,(.scr_x)
	or	a
	jr	z,.putc_done
	dec	a
	ld	(.scr_x),a
	jr	.putc_done

; Writes the code A at the cursor (20-7E as the tiles text_tiles_at chose) and moves the
; cursor on, wrapping and scrolling first when the cursor stands past the last column or
; below the last row.
.put_glyph:
	ld	c,a
	sub	#BLANK
	cp	#0x7F-BLANK
	jr	nc,.pg_tile
	ld	a,(.text_tile)
	add	a,c
	ld	c,a
.pg_tile:
	ld	a,(.scr_x)
	cp	#COLS
	jr	c,.pg_row
	xor	a
	ld	(.scr_x),a
	ld	hl,#.scr_y
	inc	(hl)
.pg_row:
	ld	a,(.scr_y)
	cp	#ROWS
	call	nc,.scroll
	ld	a,(.scr_y)		; HL = y * STRIDE + x
	ld	l,a
	ld	h,#0
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	add	hl,hl
	ld	a,(.scr_x)
	add	a,l
	ld	l,a
	push	hl
	ld	de,#.scr_copy
	add	hl,de
	ld	(hl),c
	pop	hl
	ld	de,#MAP
	add	hl,de
	ld	a,c
	call	.vram_put
	ld	hl,#.scr_x
	inc	(hl)
	ret

; putchar(c): returns c as an unsigned char.
_putchar:
	lda	hl,2(sp)
	ld	a,(hl)
	call	.putc
	ld	l,(hl)
	ld	h,#0
	ret

; puts(s): the string and a new line; returns 0. A null s shows as an empty line, as a null
; string does in printf.
_puts:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	jr	z,.puts_end
.puts_char:
	ld	a,(hl+)
	or	a
	jr	z,.puts_end
	call	.putc
	jr	.puts_char
.puts_end:
	ld	a,#10
	call	.putc
	ld	hl,#0
	ret

; gotoxy(x, y): moves the cursor; values past the screen's edge stop at the last column or row.
_gotoxy:
	lda	hl,2(sp)
	ld	a,(hl+)			; y
	ld	c,a
	ld	a,(hl+)
	or	a
	jr	nz,.gx_ybig
	ld	a,c
	cp	#ROWS
	jr	c,.gx_y
.gx_ybig:
	ld	a,#ROWS-1
.gx_y:
	ld	(.scr_y),a
	ld	a,(hl+)			; x
	ld	c,a
	ld	a,(hl)
	or	a
	jr	nz,.gx_xbig
	ld	a,c
	cp	#COLS
	jr	c,.gx_x
.gx_xbig:
	ld	a,#COLS-1
.gx_x:
	ld	(.scr_x),a
	ret

; cls(): blanks the screen and puts the cursor at the top left.
_cls:
	call	.copy_blank
	jp	.scr_show
