; Music: a song's four tracks played by the run-time's work in every vertical blank, and sound
; effects in the same form, each of which takes the channels it uses from the song until its
; track there ends.
;
; A song (written by song2gb; README, "Music") is bytes, offsets counted from its first byte:
;   0      frames a tick (1-255)
;   1-8    the offsets of the tracks of channels 1, 2, 3 and 4, a word each, 0 for none
;   9-10   the offset of the instruments, 4 bytes each
;   11-12  the offset of the wave patterns, 16 bytes each (0 for none)
; A track is commands of one byte (two or three where said):
;   00-47  a note, C2 to B7, for the current length      48  a rest for the current length
;   80-BF  the length of the notes that follow, (byte & 3F) + 1 ticks
;   C0-CF  the instrument of the notes that follow, 0-15
;   F0 n   the start of a part played n times in all      F1  the end of that part
;   FE w   the track goes on at offset w                  FF  the end of the track
; An instrument holds register values: the envelope (NRx2; channel 3: NR32's level), NRx1 (the
; duty and the length counter), channel 1's sweep (NR10) or channel 3's wave pattern or
; channel 4's noise (NR43), and 40 when the length counter stops the note, else 00.
;
; Each channel has two slots: the song's and an effect's. While an effect's slot plays, the
; song's slot goes on in time without touching the channel; at the effect's end the channel is
; silent until the song's next note.

	.module	music
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_music_play, _music_stop, _music_playing, _sfx_play, _sfx_stop
	.globl	.music_frame, .frame_hook, .period_de, .wave_load, .wave_in_ram, .ints_restore

NR52	=	0x26		; high-page offsets
NR30	=	0x1A
SOUND_ON	=	0x80
DAC_ON	=	0x80
TRIGGER	=	0x80
NOTES	=	72
REST	=	0x48
REPEAT	=	0xF0
AGAIN	=	0xF1
JUMP	=	0xFE
GUARD	=	64		; commands without a note or rest before a track counts as broken

SONG_TRACKS	=	1	; offsets in a song
SONG_INSTRUMENTS	=	9
SONG_WAVES	=	11

S_PTR	=	0		; a slot: the next command (0: the slot is free)
S_WAIT	=	2		; frames until the next command is read
S_LENGTH	=	4	; the current length in frames
S_INSTRUMENT	=	6	; the current instrument's address
S_MARK	=	8		; where the part to be played again starts
S_COUNT	=	10		; times it is still to be played
S_SPEED	=	11		; frames a tick
S_BASE	=	12		; the song's address
SLOT	=	14
EFFECTS	=	4 * SLOT	; the effects' slots follow the song's

	.area	_BSS
.slots:	.ds	8 * SLOT
.slot:	.ds	2		; the slot being stepped
.channel:	.ds	1	; its channel, 0-3
.audible:	.ds	1	; 1 when it owns the channel
.guard:	.ds	1
.ended:	.ds	1		; 1 when a track ended in this frame
.track:	.ds	1		; the offset of the track's word, while slots are set up

	.area	_CODE
; The period registers' values of C2 (65 Hz) to B7 (3951 Hz) on channels 1 and 2, 2048 - 131072 / hz.
.periods:
	.dw	44,157,263,363,457,547,631,711,786,856,923,986
	.dw	1046,1102,1155,1205,1253,1297,1339,1379,1417,1452,1486,1517
	.dw	1547,1575,1602,1627,1650,1673,1694,1714,1732,1750,1767,1783
	.dw	1798,1812,1825,1837,1849,1860,1871,1881,1890,1899,1907,1915
	.dw	1923,1930,1936,1943,1949,1954,1959,1964,1969,1974,1978,1982
	.dw	1985,1989,1992,1995,1998,2001,2004,2006,2009,2011,2013,2015
; The register that silences each channel: its envelope (channel 3: its output).
.silencers:
	.db	0x12,0x17,0x1A,0x21

; The vertical blank's step of every slot that plays: .frame_hook while one plays. Changes A,
; BC, DE, HL.
.music_frame:
	ld	hl,#.slots+EFFECTS
	ld	c,#0
.mf_channel:
	push	hl
	push	bc
	ld	a,(hl+)
	or	(hl)
	dec	hl
	ld	b,#1
	jr	z,.mf_song		; no effect: the song's slot owns the channel
	call	.step
	pop	bc
	pop	hl
	push	hl
	push	bc
	ld	b,#0
.mf_song:
	ld	de,#-EFFECTS
	add	hl,de
	call	.step
	pop	bc
	pop	hl
	ld	de,#SLOT
	add	hl,de
	inc	c
	ld	a,c
	cp	#4
	jr	nz,.mf_channel
	ld	a,(.ended)		; the hook stays while no track ended
	or	a
	ret	z
	xor	a
	ld	(.ended),a
; Still playing: any slot's pointer not 0 (a pointer's high byte is never 0: songs are in ROM
; past the vectors, or in RAM).
.music_check:
	ld	hl,#.slots+S_PTR+1
	ld	de,#SLOT
	ld	b,#8
	xor	a
.mc_slot:
	or	(hl)
	add	hl,de
	dec	b
	jr	nz,.mc_slot
	ld	hl,#0
	or	a
	jr	z,.mc_hook
	ld	hl,#.music_frame
.mc_hook:
	ld	a,l
	ld	(.frame_hook),a
	ld	a,h
	ld	(.frame_hook+1),a
	ret

; One frame of the slot at HL on channel C, owning it when B is 1.
.step:
	ld	a,(hl+)
	or	(hl)
	ret	z
	inc	hl
	ld	a,(hl)			; the wait counts down; at 0 the next commands are read
	sub	#1
	ld	(hl+),a
	ld	a,(hl)
	sbc	a,#0
	ld	(hl-),a
	or	(hl)
	ret	nz
	dec	hl
	dec	hl
	ld	a,l
	ld	(.slot),a
	ld	a,h
	ld	(.slot+1),a
	ld	a,c
	ld	(.channel),a
	ld	a,b
	ld	(.audible),a
	ld	a,#GUARD
	ld	(.guard),a
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)			; DE = the next command
.st_command:
	ld	a,(.guard)
	dec	a
	jp	z,.st_end
	ld	(.guard),a
	ld	a,(de)
	inc	de
	cp	#NOTES
	jr	c,.st_note
	jr	z,.st_rest
	cp	#0x80
	jp	c,.st_end
	cp	#0xC0
	jr	c,.st_length
	cp	#0xD0
	jr	c,.st_instrument
	cp	#REPEAT
	jr	z,.st_repeat
	cp	#AGAIN
	jp	z,.st_again
	cp	#JUMP
	jp	z,.st_jump
	jp	.st_end

.st_note:
	ld	b,a
	ld	a,(.audible)
	or	a
	ld	a,b
	call	nz,.play
	jr	.st_wait
.st_rest:
	ld	a,(.audible)
	or	a
	call	nz,.silence
; The note's length becomes the wait; DE is kept as the next command.
.st_wait:
	call	.slot_hl
	ld	a,e
	ld	(hl+),a
	ld	a,d
	ld	(hl+),a
	push	hl
	inc	hl
	inc	hl
	ld	a,(hl+)
	ld	c,a
	ld	b,(hl)			; BC = the length
	pop	hl
	ld	a,c			; S_WAIT: the length
	ld	(hl+),a
	ld	(hl),b
	ret

; The length: ticks times the frames of a tick, added up bit by bit.
.st_length:
	and	#0x3F
	inc	a
	push	de
	ld	e,a
	ld	d,#0
	call	.slot_hl
	ld	bc,#S_SPEED
	add	hl,bc
	ld	a,(hl)
	ld	hl,#0
.sl_bit:
	srl	a
	jr	nc,.sl_next
	add	hl,de
.sl_next:
	sla	e
	rl	d
	or	a
	jr	nz,.sl_bit
	ld	b,h
	ld	c,l
	call	.slot_hl
	ld	de,#S_LENGTH
	add	hl,de
	ld	(hl),c
	inc	hl
	ld	(hl),b
	pop	de
	jp	.st_command

; The instrument: the song's instruments + 4 * number.
.st_instrument:
	and	#0x0F
	add	a,a
	add	a,a
	push	de
	ld	c,a
	ld	b,#0
	ld	e,#SONG_INSTRUMENTS
	call	.song_table		; HL = the song's instruments
	add	hl,bc
	ld	b,h
	ld	c,l
	call	.slot_hl
	ld	de,#S_INSTRUMENT
	add	hl,de
	ld	(hl),c
	inc	hl
	ld	(hl),b
	pop	de
	jp	.st_command

.st_repeat:
	ld	a,(de)			; the count
	inc	de
	ld	b,a
	call	.slot_hl
	ld	a,l
	add	a,#S_MARK
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	ld	(hl),e
	inc	hl
	ld	(hl),d
	inc	hl
	ld	(hl),b
	jp	.st_command
.st_again:
	call	.slot_hl
	ld	a,l
	add	a,#S_COUNT
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	dec	(hl)
	jp	z,.st_command
	ld	a,(hl)
	inc	a			; a count of 0 was a part played once: 255 taken from it
	jp	z,.sa_done
	dec	hl
	ld	d,(hl)
	dec	hl
	ld	e,(hl)
	jp	.st_command
.sa_done:
	ld	(hl),a
	jp	.st_command
.st_jump:
	ld	a,(de)
	ld	c,a
	inc	de
	ld	a,(de)
	ld	b,a
	call	.slot_hl
	ld	de,#S_BASE
	add	hl,de
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	add	hl,bc
	ld	d,h
	ld	e,l
	jp	.st_command

; The track ends (also a command it does not know, or too many without a note): the slot is
; free, and the channel silent if the slot owned it.
.st_end:
	call	.slot_hl
	xor	a
	ld	(hl+),a
	ld	(hl),a
	inc	a
	ld	(.ended),a
	ld	a,(.audible)
	or	a
	ret	z
; Channel .channel silent until its next note. Changes A, C, HL.
.silence:
	ld	a,(.channel)
	ld	hl,#.silencers
	add	a,l
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	ld	c,(hl)
	xor	a
	ldh	(c),a
	ret

; HL = the slot being stepped. Changes A.
.slot_hl:
	ld	a,(.slot)
	ld	l,a
	ld	a,(.slot+1)
	ld	h,a
	ret

; HL = the song's address + the word at offset E of the song. Changes A, DE.
.song_table:
	call	.slot_hl
	ld	a,l
	add	a,#S_BASE
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	push	hl
	ld	d,#0
	add	hl,de
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	de
	add	hl,de
	ret

; Note A (0-71) on channel .channel with the slot's instrument. Keeps DE.
.play:
	push	de
	add	a,a
	ld	hl,#.periods
	add	a,l
	ld	l,a
	ld	a,h
	adc	a,#0
	ld	h,a
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	push	hl			; the period
	call	.slot_hl
	ld	de,#S_INSTRUMENT
	add	hl,de
	ld	a,(hl+)
	ld	d,(hl)
	ld	e,a			; DE = the instrument
	ld	a,(.channel)
	cp	#2
	jr	z,.play_wave
	jr	nc,.play_noise
	ld	c,#0x10			; NR10 or NR20 (which does nothing): the sweep
	or	a
	jr	z,.pt_registers
	ld	c,#0x15
.pt_registers:
	inc	de
	inc	de
	ld	a,(de)
	ldh	(c),a
	inc	c
	dec	de
	ld	a,(de)			; NRx1: duty and length
	ldh	(c),a
	inc	c
	dec	de
	ld	a,(de)			; NRx2: the envelope
	ldh	(c),a
	inc	c
.pt_period:
	inc	de
	inc	de
	inc	de
	pop	hl
	ld	a,l
	ldh	(c),a
	inc	c
	ld	a,(de)
	or	h
	or	#TRIGGER
	ldh	(c),a
	pop	de
	ret
.play_noise:
	ld	c,#0x20
	inc	de
	ld	a,(de)			; NR41: the length
	ldh	(c),a
	inc	c
	dec	de
	ld	a,(de)			; NR42: the envelope
	ldh	(c),a
	inc	c
	inc	de
	inc	de
	ld	a,(de)			; NR43: the noise
	ldh	(c),a
	inc	c
	inc	de
	ld	a,(de)
	or	#TRIGGER
	ldh	(c),a
	pop	hl
	pop	de
	ret
; Channel 3 plays at half the frequency of the tone channels' period: (period + 2048) / 2 gives
; the note's pitch there. Its pattern is loaded only when another one is in the wave RAM.
.play_wave:
	pop	hl
	ld	a,h
	add	a,#8
	srl	a
	ld	h,a
	rr	l
	push	hl
	push	de
	inc	de
	inc	de
	ld	a,(de)			; the pattern's number
	swap	a
	ld	l,a
	and	#0x0F
	ld	b,a
	ld	a,l
	and	#0xF0
	ld	c,a			; BC = 16 * number
	ld	e,#SONG_WAVES
	call	.song_table
	add	hl,bc
	ld	a,(.wave_in_ram)
	cp	l
	jr	nz,.pw_load
	ld	a,(.wave_in_ram+1)
	cp	h
	jr	z,.pw_loaded
.pw_load:
	ld	a,l
	ld	(.wave_in_ram),a
	ld	a,h
	ld	(.wave_in_ram+1),a
	call	.wave_load
.pw_loaded:
	pop	de
	ld	c,#NR30
	ld	a,#DAC_ON
	ldh	(c),a
	inc	c
	inc	de
	ld	a,(de)			; NR31: the length
	ldh	(c),a
	inc	c
	dec	de
	ld	a,(de)			; NR32: the level
	ldh	(c),a
	inc	c
	jr	.pt_period

; Sets up the slots from HL for the tracks of the song at DE: channel n's slot at
; HL + n * SLOT. Changes A, BC, DE, HL.
.start_slots:
	ld	a,#SONG_TRACKS
	ld	(.track),a
.ss_slot:
	push	hl
	push	de
	ld	a,(.track)
	ld	l,a
	ld	h,#0
	add	hl,de
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	or	h
	jr	z,.ss_next		; no track
	add	hl,de			; the track
	ld	b,h
	ld	c,l
	pop	de
	pop	hl
	push	hl
	push	de
	ld	(hl),c			; S_PTR
	inc	hl
	ld	(hl),b
	inc	hl
	ld	a,#1			; S_WAIT: the first commands in the next frame
	ld	(hl+),a
	xor	a
	ld	(hl+),a
	ld	a,(de)			; S_LENGTH: one tick
	ld	(hl+),a
	xor	a
	ld	(hl+),a
	push	hl
	ld	hl,#SONG_INSTRUMENTS
	add	hl,de
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	add	hl,de
	ld	b,h
	ld	c,l
	pop	hl
	ld	(hl),c			; S_INSTRUMENT: instrument 0
	inc	hl
	ld	(hl),b
	inc	hl
	xor	a
	ld	(hl+),a			; S_MARK
	ld	(hl+),a
	ld	(hl+),a			; S_COUNT
	ld	a,(de)
	ld	(hl+),a			; S_SPEED
	ld	(hl),e			; S_BASE
	inc	hl
	ld	(hl),d
.ss_next:
	pop	de
	pop	hl
	ld	bc,#SLOT
	add	hl,bc
	ld	a,(.track)
	add	a,#2
	ld	(.track),a
	cp	#SONG_TRACKS+8
	jr	nz,.ss_slot
	ret

; The sound circuits on, as sound_on leaves them, if they are off. Changes A.
.sound_up:
	ldh	a,(NR52)
	and	#SOUND_ON
	ret	nz
	ld	a,#SOUND_ON
	ldh	(NR52),a
	ld	a,#0x77
	ldh	(0x24),a
	ld	a,#0xFF
	ldh	(0x25),a
	ret

; Frees the slots from HL on, four of them; a channel owned by one is silenced. Changes A, BC,
; DE, HL.
.free_slots:
	ld	c,#0
.fs_slot:
	ld	a,(hl)
	ld	b,a
	xor	a
	ld	(hl+),a
	ld	a,(hl)
	or	b
	ld	(hl),#0
	dec	hl
	jr	z,.fs_next
	push	hl
	push	bc
	ld	a,c
	ld	(.channel),a
	ld	de,#.slots+EFFECTS	; the song's slot owns the channel only without an effect
	ld	a,l
	sub	e
	ld	a,h
	sbc	a,d
	jr	nc,.fs_silence		; an effect's slot
	ld	de,#EFFECTS
	add	hl,de
	ld	a,(hl+)
	or	(hl)
	jr	nz,.fs_kept
.fs_silence:
	call	.silence
.fs_kept:
	pop	bc
	pop	hl
.fs_next:
	ld	de,#SLOT
	add	hl,de
	inc	c
	ld	a,c
	cp	#4
	jr	nz,.fs_slot
	ret

; music_play(song): the song from its start, in place of the one playing; the sound circuits
; on if they are off.
_music_play:
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	di
	push	de
	call	.sound_up
	ld	hl,#.slots
	call	.free_slots
	pop	de
	ld	hl,#.slots
	call	.start_slots
	xor	a
	ld	(.wave_in_ram),a
	ld	(.wave_in_ram+1),a
	call	.music_check
	jp	.ints_restore

; music_stop(): the song ends; its channels silent, the effects play on.
_music_stop:
	di
	ld	hl,#.slots
	call	.free_slots
	call	.music_check
	jp	.ints_restore

; music_playing(): 1 while a track of the song plays, else 0.
_music_playing:
	di
	ld	hl,#.slots+S_PTR+1
	ld	de,#SLOT
	ld	b,#4
	xor	a
.mp_slot:
	or	(hl)
	add	hl,de
	dec	b
	jr	nz,.mp_slot
	ld	hl,#0
	or	a
	jr	z,.mp_done
	inc	l
.mp_done:
	jp	.ints_restore

; sfx_play(effect): the effect, a song of its own, on the channels of its tracks; each is the
; effect's until its track there ends, then the song's again from its next note.
_sfx_play:
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	di
	push	de
	call	.sound_up
	pop	de
	ld	hl,#.slots+EFFECTS
	call	.start_slots
	call	.music_check
	jp	.ints_restore

; sfx_stop(): every effect ends; their channels silent until the song's next notes.
_sfx_stop:
	di
	ld	hl,#.slots+EFFECTS
	call	.free_slots
	call	.music_check
	jp	.ints_restore
