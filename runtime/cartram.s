; Cartridge RAM: its lock and its bank, which need no ROM bank switched, so that a program
; that keeps its saves there does not bring the calls across banks.

	.module	cartram
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_ram_enable, _ram_disable, _set_ram_bank

RAM_ENABLE	=	0x0000		; controller registers
RAM_BANK	=	0x4000
RAM_ON	=	0x0A

; ram_enable(), ram_disable(): cartridge RAM readable and writable, or locked, as the hardware's
; makers advise between uses (a locked RAM keeps its bytes when the power goes).
_ram_enable:
	ld	a,#RAM_ON
	ld	(RAM_ENABLE),a
	ret
_ram_disable:
	xor	a
	ld	(RAM_ENABLE),a
	ret

; set_ram_bank(bank): cartridge RAM bank 0-15 at A000-BFFF.
_set_ram_bank:
	lda	hl,2(sp)
	ld	a,(hl)
	and	#0x0F
	ld	(RAM_BANK),a
	ret
