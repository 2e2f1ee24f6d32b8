; Bank 2: its own word, the result of bank 3's function added, its own word read again; the
; long result's high word LONG_HIGH.
	.module	bank2
	.globl	_two, _three, own_check, _set_rom_bank, _memcpy_from, _own3
	.globl	_copy_three, _switch_away, _errors
	.area	_CODE_2
; At 4000, where bank 0x102 has the timer's handler: a handler run with bank 2 mapped in its
; place, as a controller whose high bit was left behind would have it, counts an error.
decoy:
	ld	hl,#_errors
	inc	(hl)
	ret

_two:
	ld	hl,#own
	ld	de,#2
	call	own_check
	call	_three
	push	hl
	ld	hl,#own
	ld	de,#2
	call	own_check
	pop	hl
	ld	bc,#2
	add	hl,bc
	ld	de,#0xBEEF
	ret

; copy_three(): bank 3's word, copied by memcpy_from; its own bank mapped again after it.
_copy_three:
	ld	hl,#bank(_own3)
	push	hl
	ld	hl,#copy
	push	hl
	ld	hl,#_own3
	push	hl
	ld	hl,#2
	push	hl
	ld	a,#4
	call	_memcpy_from
	lda	sp,8(sp)
	ld	hl,#own
	ld	de,#2
	call	own_check
	ld	a,(copy)
	ld	l,a
	ld	a,(copy+1)
	ld	h,a
	ret

; switch_away(): set_rom_bank of its own bank changes nothing; of another one stops the program.
_switch_away:
	ld	hl,#2
	push	hl
	call	_set_rom_bank
	pop	hl
	ld	hl,#3
	push	hl
	call	_set_rom_bank
	pop	hl
	ret

	.area	_BSS
copy:	.ds	2
	.area	_DATA_2
own:	.dw	2
