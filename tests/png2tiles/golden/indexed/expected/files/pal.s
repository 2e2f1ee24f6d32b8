; Made by png2tiles from pal.png: 8 x 8 pixels in tiles of 8x8.
; 1 tile from tile number 0, a map of 1 x 1 cells.
; C reaches them as extern const unsigned char pal_tiles[]; and extern const unsigned char pal_map[];

	.module	pal
	.area	_DATA
	.globl	_pal_tiles
	.globl	_pal_map

; 16 bytes a tile: for each row the low bit-plane byte, then the high one.
_pal_tiles:
	.db	0x0F,0xCC,0x0F,0xCC,0x0F,0xCC,0x0F,0xCC,0x0F,0xCC,0x0F,0xCC,0x0F,0xCC,0x0F,0xCC

; One tile number a cell of 8x8, row after row.
_pal_map:
	.db	0x00
