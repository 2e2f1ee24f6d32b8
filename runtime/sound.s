; Sound: on and off, the master volume, tones on channels 1 and 2 (with channel 1's sweep),
; the wave channel 3 (its pattern and its tones), noise on channel 4, and a channel stopped.

	.module	sound
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_sound_on, _sound_off, _sound_volume, _sound_tone, _sound_sweep, _sound_noise
	.globl	_sound_stop, _sound_period, _sound_wave, _sound_wave_tone
	.globl	.period_de, .wave_load, .wave_in_ram

NR10	=	0x10		; high-page offsets of the sound registers
NR11	=	0x11
NR12	=	0x12
NR21	=	0x16
NR22	=	0x17
NR30	=	0x1A
NR31	=	0x1B
NR32	=	0x1C
NR33	=	0x1D
NR34	=	0x1E
WAVE_RAM	=	0x30		; 16 bytes, two 4-bit samples each, the high one first
WAVE_BYTES	=	16
DAC_ON	=	0x80		; NR30: channel 3's output on

	.area	_BSS
.wave_in_ram:	.ds	2	; the music's pattern in the wave RAM (0: another, or not known)
	.area	_CODE
NR41	=	0x20
NR42	=	0x21
NR43	=	0x22
NR44	=	0x23
NR50	=	0x24
NR51	=	0x25
NR52	=	0x26
DUTY_HALF	=	0x80		; NRx1: a square wave high half the time
TRIGGER	=	0x80		; NRx4: start the sound
USE_LENGTH	=	0x40		; NRx4: stop it when the length runs out
LOWEST_HZ	=	64		; period 0: the lowest a tone channel plays

; sound_on(): the sound circuits on with no channel playing (off first: the boot leaves its
; chime's channel on), both outputs at full volume, every channel on both.
_sound_on:
	xor	a
	ldh	(NR52),a
	ld	a,#0x80
	ldh	(NR52),a
	ld	a,#0x77
	ldh	(NR50),a
	ld	a,#0xFF
	ldh	(NR51),a
	ret

; sound_off(): every channel silent and the sound circuits off (their registers cleared).
_sound_off:
	xor	a
	ldh	(NR52),a
	ret

; sound_volume(v): the master volume, 0 (quiet, not off) to 7; more counts as 7.
_sound_volume:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	b,a
	ld	a,(hl)
	or	a
	ld	a,#7
	jr	nz,.sv_set
	ld	a,b
	cp	#8
	jr	c,.sv_set
	ld	a,#7
.sv_set:
	ld	b,a
	swap	a
	or	b
	ldh	(NR50),a
	ret

; sound_period(hz): the value of the period registers for a tone of hz Hz, 2048 - 131072 / hz;
; below 64 Hz, 0 (64 Hz).
_sound_period:
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
.period_de:
	ld	a,e
	sub	#LOWEST_HZ
	ld	a,d
	sbc	a,#0
	jr	nc,.sp_divide
	ld	hl,#0
	ret
.sp_divide:
	ld	hl,#1			; 131072 = 1 followed by 17 zero bits, shifted into HL
	ld	bc,#0			; the quotient
	ld	a,#17
.sp_bit:
	push	af
	add	hl,hl
	jr	c,.sp_take		; 17 bits: above any divisor
	ld	a,l
	sub	e
	ld	a,h
	sbc	a,d
	jr	c,.sp_shift		; carry set here: this bit is 0 after the CCF below
.sp_take:
	ld	a,l
	sub	e
	ld	l,a
	ld	a,h
	sbc	a,d
	ld	h,a
	or	a			; carry clear: this bit is 1 after the CCF
.sp_shift:
	ccf
	rl	c
	rl	b
	pop	af
	dec	a
	jr	nz,.sp_bit
	ld	a,#0			; HL = 2048 - quotient
	sub	c
	ld	l,a
	ld	a,#0x08
	sbc	a,b
	ld	h,a
	ret

; sound_tone(channel, hz, length, envelope): a square wave of hz Hz on channel 1 or 2 (any
; other channel plays nothing). length 1-64 stops it after length / 256 seconds, 0 lets it
; play until sound_stop; envelope is the volume and its change (ENVELOPE of gb.h).
_sound_tone:
	lda	hl,8(sp)
	ld	a,(hl+)
	ld	b,(hl)
	inc	b
	dec	b
	ret	nz
	ld	c,#NR11
	cp	#1
	jr	z,.st_channel
	ld	c,#NR21
	cp	#2
	ret	nz
.st_channel:
	push	bc			; C = the channel's first register; arguments 2 further
	lda	hl,8(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	call	.period_de		; HL = the period
	pop	bc
	push	hl
	lda	hl,6(sp)		; length
	call	.length_bits		; A = NRx1's length, B = NRx4's length bit
	or	#DUTY_HALF
	ldh	(c),a
	inc	c
	lda	hl,4(sp)		; envelope
	ld	a,(hl)
	ldh	(c),a
	inc	c
	pop	hl
	ld	a,l
	ldh	(c),a
	inc	c
	ld	a,h
	and	#7
	or	b
	or	#TRIGGER
	ldh	(c),a
	ret

; A = the length counter's start for the length at HL (64 - length), B = USE_LENGTH, or both
; 0 for a length of 0 or past 64. Keeps C, DE.
.length_bits:
	ld	a,(hl+)
	ld	b,a
	ld	a,(hl)
	or	a
	jr	nz,.lb_none
	ld	a,b
	or	a
	jr	z,.lb_none
	cp	#65
	jr	nc,.lb_none
	ld	a,#64
	sub	b
	and	#0x3F
	ld	b,#USE_LENGTH
	ret
.lb_none:
	xor	a
	ld	b,a
	ret

; sound_wave(pattern): the 16 bytes at pattern into the wave RAM, 32 samples of 4 bits, the
; high half of each byte first. Channel 3 stops: the wave RAM is the CPU's only while it is off.
_sound_wave:
	xor	a
	ld	(.wave_in_ram),a
	ld	(.wave_in_ram+1),a
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
; The 16 bytes at HL into the wave RAM, channel 3 off. Changes A, BC, HL; keeps DE.
.wave_load:
	xor	a
	ldh	(NR30),a
	ld	c,#WAVE_RAM
	ld	b,#WAVE_BYTES
.wl_byte:
	ld	a,(hl+)
	ldh	(c),a
	inc	c
	dec	b
	jr	nz,.wl_byte
	ret

; sound_wave_tone(hz, length, volume): the wave pattern played on channel 3 at hz Hz (one
; pattern a period; 65536 / (2048 - period) Hz, from 32 Hz). length 1-256 stops it after
; length / 256 seconds, 0 lets it play until sound_stop; volume 3 is full, 2 half, 1 a quarter,
; 0 silent (more counts as 3).
_sound_wave_tone:
	lda	hl,6(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	sla	e			; the period of 2 * hz on a tone channel is hz's here
	rl	d
	jr	nc,.swt_period
	ld	de,#0xFFFF
.swt_period:
	call	.period_de
	push	hl
	lda	hl,6(sp)		; length
	ld	a,(hl+)
	ld	b,a
	ld	a,(hl)
	or	a
	jr	z,.swt_short
	dec	a			; 256: the counter starts at 0
	or	b
	jr	nz,.swt_endless
	ld	b,#USE_LENGTH
	jr	.swt_length
.swt_short:
	ld	a,b
	or	a
	jr	z,.swt_endless
	cpl				; 256 - length
	inc	a
	ld	b,#USE_LENGTH
	jr	.swt_length
.swt_endless:
	xor	a
	ld	b,a
.swt_length:
	ld	c,a
	ld	a,#DAC_ON
	ldh	(NR30),a
	ld	a,c
	ldh	(NR31),a
	lda	hl,4(sp)		; volume: 3 full, 2 half, 1 a quarter; NR32 takes 1, 2, 3
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl)
	or	a
	jr	nz,.swt_full
	ld	a,c
	cp	#4
	jr	c,.swt_level
.swt_full:
	ld	a,#3
.swt_level:
	ld	c,a
	ld	a,#4
	sub	c
	and	#3
	swap	a
	add	a,a
	ldh	(NR32),a
	pop	hl
	ld	a,l
	ldh	(NR33),a
	ld	a,h
	and	#7
	or	b
	or	#TRIGGER
	ldh	(NR34),a
	ret

; sound_sweep(sweep): channel 1's sweep for the tones that follow (SWEEP of gb.h; 0 for none).
_sound_sweep:
	lda	hl,2(sp)
	ld	a,(hl)
	ldh	(NR10),a
	ret

; sound_noise(noise, length, envelope): noise on channel 4: noise is its clock and width
; (NOISE of gb.h); length and envelope as for sound_tone.
_sound_noise:
	lda	hl,4(sp)
	call	.length_bits
	ldh	(NR41),a
	lda	hl,2(sp)
	ld	a,(hl)
	ldh	(NR42),a
	lda	hl,6(sp)
	ld	a,(hl)
	ldh	(NR43),a
	ld	a,b
	or	#TRIGGER
	ldh	(NR44),a
	ret

; sound_stop(channel): channel 1-4 silent at once (its output off until it plays again).
_sound_stop:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	b,(hl)
	inc	b
	dec	b
	ret	nz
	ld	c,#NR12
	cp	#1
	jr	z,.ss_off
	ld	c,#NR22
	cp	#2
	jr	z,.ss_off
	ld	c,#NR30
	cp	#3
	jr	z,.ss_off
	ld	c,#NR42
	cp	#4
	ret	nz
.ss_off:
	xor	a
	ldh	(c),a
	ret
