; Calls through .bank_call, each by a trampoline as the linker writes it, to functions at
; 4000-7FFF, which a cartridge of 32 KB maps as bank 1 whatever bank is asked for: the
; arguments and A reach the function, its long result and the caller's stack come back, the
; caller's bank is named again afterwards (from the bank itself, with the same high byte and
; with another), calls
; nest through the trampolines to the bank stack's depth and give their frames back, a banked
; timer handler interrupts the calls at every point, and set_rom_bank/get_rom_bank agree.
; main returns the number of the first check that failed, 0 when all held.
	.module	bank_call
	.area	_CODE
	.globl	_main, _printf, _get_rom_bank, _set_rom_bank, .bank_call
	.globl	_set_interrupt, _interrupts_on, _interrupts_off

TAC	=	0x07			; high-page offsets
TMA	=	0x06
TIMER_ON_262KHZ	=	0x05
INT_TIMER	=	0x04
NEAR_FRAMES	=	32			; the bank stack's 96 bytes in frames of 3 and of 4
FAR_FRAMES	=	24

	.area	_BSS
failed:	.ds	2
check_no:	.ds	1
sp_before:	.ds	2
seen_bank:	.ds	2
ticks:	.ds	2
tick_errors:	.ds	2
alt_errors:	.ds	2
loop_errors:	.ds	2

	.area	_CODE
; The trampolines, as the linker makes them: bank, function, jump.
t_args:	ld	de,#1
	ld	hl,#f_args
	jp	.bank_call
t_args_high:
	ld	de,#0x101
	ld	hl,#f_args
	jp	.bank_call
t_sum:	ld	de,#1
	ld	hl,#f_sum
	jp	.bank_call
t_sum2:	ld	de,#2
	ld	hl,#f_sum
	jp	.bank_call
t_alt_low:
	ld	de,#1
	ld	hl,#f_alt
	jp	.bank_call
t_alt_high:
	ld	de,#0x101
	ld	hl,#f_alt
	jp	.bank_call
t_tick:	ld	de,#0x102
	ld	hl,#f_tick
	jp	.bank_call

; check: the next check's number; HL = what came, DE = what should have. The first failure
; is kept and shown.
check:
	ld	a,(check_no)
	inc	a
	ld	(check_no),a
	ld	a,l
	cp	e
	jr	nz,.c_bad
	ld	a,h
	cp	d
	ret	z
.c_bad:
	ld	bc,#bad_text
	push	bc
	ld	a,(check_no)
	ld	c,a
	ld	b,#0
	push	bc
	push	hl
	push	de
	ld	a,(failed)
	or	a
	jr	nz,.c_show
	ld	a,c
	ld	(failed),a
.c_show:
	ld	a,#4
	call	_printf
	lda	sp,8(sp)
	ret

; args(bank seen from): 100, 20, 3 through the trampoline at HL; checks the result, A, the
; stack and the caller's bank, which is the bank in DE.
args_from:
	push	de			; the caller's bank
	push	hl
	push	de
	call	_set_rom_bank
	pop	de
	pop	bc			; BC = the trampoline
	ld	(sp_before),sp
	ld	hl,#100
	push	hl
	ld	hl,#20
	push	hl
	ld	hl,#3
	push	hl
	ld	a,#3
	call	.call_bc
	lda	sp,6(sp)
	push	de
	push	hl
	ld	de,#100-20-3		; the low word of the result
	call	check
	pop	hl
	pop	hl
	ld	de,#0xAB03		; the high word: 0xAB00 | A
	call	check
	ld	hl,#0			; SP as before the arguments
	add	hl,sp
	ld	a,(sp_before)
	ld	e,a
	ld	a,(sp_before+1)
	ld	d,a
	call	check
	call	_get_rom_bank
	pop	de
	jp	check
.call_bc:
	push	bc
	ret

_main:
	ld	hl,#start_text
	push	hl
	ld	a,#1
	call	_printf
	pop	hl
	call	_get_rom_bank		; 1: start-up maps bank 1
	ld	de,#1
	call	check
	ld	hl,#t_args		; 2-5 from bank 1: into the bank mapped
	ld	de,#1
	call	args_from
	ld	hl,#t_args		; 6-9 from bank 5, same high byte
	ld	de,#5
	call	args_from
	ld	hl,#t_args		; 10-13 from bank 0x105: the high byte changes
	ld	de,#0x105
	call	args_from
	ld	hl,#t_args_high		; 14-17 to bank 0x101 from bank 1
	ld	de,#1
	call	args_from
	ld	hl,#t_args_high		; 18-21 to bank 0x101 from bank 0x1FF
	ld	de,#0x1FF
	call	args_from
	ld	hl,#seen_bank		; 22: the function saw its own bank
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	de,#0x101
	call	check
	ld	hl,#0x3FF		; 23: set_rom_bank keeps the low 9 bits
	push	hl
	call	_set_rom_bank
	pop	hl
	call	_get_rom_bank
	ld	de,#0x1FF
	call	check
	ld	hl,#1
	push	hl
	call	_set_rom_bank
	pop	hl

	ld	b,#2			; 24-27: two rounds of the bank stack's depth, each frame given back
.m_sums:
	push	bc
	ld	hl,#NEAR_FRAMES-1	; NEAR_FRAMES calls in all, the first from bank 1 to bank 2
	push	hl
	ld	a,#1
	call	t_sum2
	pop	de
	ld	de,#(NEAR_FRAMES-1)*NEAR_FRAMES/2
	call	check
	ld	hl,#FAR_FRAMES-1	; every call changes the high byte
	push	hl
	ld	a,#1
	call	t_alt_high		; an odd n runs in bank 0x101
	pop	de
	ld	de,#(FAR_FRAMES-1)*FAR_FRAMES/2
	call	check
	pop	bc
	dec	b
	jr	nz,.m_sums
	call	_get_rom_bank		; 28
	ld	de,#1
	call	check
	ld	hl,#alt_errors		; 29: each level of alt saw its bank
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	de,#0
	call	check

	; 30-32: a banked handler of the timer, every 4096 cycles, while calls run.
	ld	hl,#INT_TIMER
	push	hl
	ld	hl,#t_tick
	push	hl
	ld	a,#2
	call	_set_interrupt
	lda	sp,4(sp)
	xor	a
	ldh	(TMA),a		; 256 counts
	ld	a,#TIMER_ON_262KHZ
	ldh	(TAC),a
	call	_interrupts_on
.m_loop:
	ld	hl,#0x107		; from a bank of another high byte, then of the same
	call	.m_one
	ld	hl,#7
	call	.m_one
	ld	a,(ticks+1)
	cp	#2000 >> 8
	jr	c,.m_loop
	call	_interrupts_off
	xor	a
	ldh	(TAC),a
	ld	hl,#tick_errors
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	de,#0
	call	check
	ld	hl,#loop_errors
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	de,#0
	call	check
	call	_get_rom_bank
	ld	de,#7
	call	check

	ld	a,(failed)
	or	a
	jr	nz,.m_end
	ld	hl,#ok_text
	push	hl
	ld	a,#1
	call	_printf
	pop	hl
.m_end:
	ld	a,(failed)
	ld	l,a
	ld	h,#0
	ret

; One call of args with the caller's bank HL, interrupted anywhere: a wrong result or bank
; counts in loop_errors.
.m_one:
	push	hl
	push	hl
	call	_set_rom_bank
	pop	hl
	ld	hl,#100
	push	hl
	ld	hl,#20
	push	hl
	ld	hl,#3
	push	hl
	ld	a,#3
	call	t_args
	lda	sp,6(sp)
	ld	a,l
	cp	#100-20-3
	jr	nz,.mo_bad
	ld	a,h
	or	a
	jr	nz,.mo_bad
	ld	a,e
	cp	#3
	jr	nz,.mo_bad
	call	_get_rom_bank
	pop	de
	ld	a,l
	cp	e
	jr	nz,.mo_count
	ld	a,h
	cp	d
	ret	z
	jr	.mo_count
.mo_bad:
	pop	de
.mo_count:
	ld	hl,#loop_errors
	inc	(hl)
	ret

	.area	_DATA
start_text:	.asciz	"bank calls\n"
bad_text:	.asciz	"check %d: %x not %x\n"
ok_text:	.asciz	"ok\n"

; The functions of "bank 1", at 4000.
	.area	_FAR (ABS)
	.org	0x4000
; args(a, b, c): DE:HL = 0xAB00 | A : a - b - c, and the bank it runs in into seen_bank.
f_args:
	ld	c,a			; C = A
	lda	hl,7(sp)		; a at 6(SP), b at 4(SP), c at 2(SP)
	ld	a,(hl-)
	ld	d,a
	ld	a,(hl-)
	ld	e,a			; DE = a
	ld	a,(hl-)
	ld	b,a
	ld	a,e
	sub	(hl)
	ld	e,a
	ld	a,d
	sbc	a,b
	ld	d,a			; DE = a - b
	dec	hl
	ld	a,(hl-)
	ld	b,a
	ld	a,e
	sub	(hl)
	ld	l,a
	ld	a,d
	sbc	a,b
	ld	h,a			; HL = a - b - c
	push	hl
	push	bc
	call	_get_rom_bank
	ld	a,l
	ld	(seen_bank),a
	ld	a,h
	ld	(seen_bank+1),a
	pop	bc
	pop	hl
	ld	d,#0xAB
	ld	e,c
	ret

; sum(n): n + sum(n - 1) by a trampoline to itself, in bank 2 for an odd n - 1 and in bank 1
; for an even one (a call into the bank mapped would take no frame); 0 for 0.
f_sum:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	ret	z
	push	hl
	dec	hl
	push	hl
	ld	a,#1
	bit	0,l
	jr	nz,.fs_odd
	call	t_sum
	jr	.fs_sum
.fs_odd:
	call	t_sum2
.fs_sum:
	pop	de
	pop	de
	add	hl,de
	ret

; alt(n): as sum, but an odd n calls into bank 0x101 and an even one into bank 1, so every call
; changes the high byte; each level checks that its own bank is named (n odd: 0x101).
f_alt:
	lda	hl,2(sp)
	ld	a,(hl)
	and	#1
	ld	b,a
	call	_get_rom_bank
	ld	a,h
	cp	b
	jr	z,.fa_bank_ok
	ld	hl,#alt_errors
	inc	(hl)
.fa_bank_ok:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	ret	z
	push	hl
	dec	hl
	push	hl
	ld	a,#1
	bit	0,l
	jr	z,.fa_even
	call	t_alt_high
	jr	.fa_sum
.fa_even:
	call	t_alt_low
.fa_sum:
	pop	de
	pop	de
	add	hl,de
	ret

; The timer's handler, in bank 0x102: counts, checks its bank, and calls across banks itself.
f_tick:
	ld	hl,#ticks
	inc	(hl)
	jr	nz,.ft_counted
	inc	hl
	inc	(hl)
.ft_counted:
	call	_get_rom_bank
	ld	de,#0x102
	ld	a,l
	cp	e
	jr	nz,.ft_bad
	ld	a,h
	cp	d
	jr	nz,.ft_bad
	ld	hl,#50
	push	hl
	ld	hl,#7
	push	hl
	ld	hl,#1
	push	hl
	ld	a,#3
	call	t_args
	lda	sp,6(sp)
	ld	a,l
	cp	#50-7-1
	jr	nz,.ft_bad
	call	_get_rom_bank
	ld	a,l
	cp	#0x02
	jr	nz,.ft_bad
	ld	a,h
	cp	#0x01
	ret	z
.ft_bad:
	ld	hl,#tick_errors
	inc	(hl)
	ret
