; The link cable: a byte sent and one received at once, eight bits shifted out of SB while
; eight come in, as master (the clock ours, 8192 Hz: about 4,100 cycles a byte) or as slave
; (the other GameBoy's clock). The serial interrupt's work (.serial_hook) takes the byte when
; a transfer ends while interrupts are on; with them off, link_received sees SC's start bit
; clear.

	.module	link
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_link_start, _link_received, _link_send, _link_receive
	.globl	.serial_hook, .ints_restore, .ints_on

SB	=	0x01		; high-page offsets
SC	=	0x02
IF	=	0x0F
INT_SERIAL	=	0x08
SC_START	=	0x80		; SC bits: a transfer under way
SC_INTERNAL	=	0x01		; our clock: master
IDLE	=	0		; .link_state
UNDER_WAY	=	1
RECEIVED	=	2

	.area	_BSS
.link_state:	.ds	1
.link_in:	.ds	1		; the byte received, while RECEIVED

	.area	_CODE

; The end of a transfer under way: its byte kept. Changes A.
.link_work:
	ld	a,(.link_state)
	cp	#UNDER_WAY
	ret	nz
	ldh	a,(SB)
	ld	(.link_in),a
	ld	a,#RECEIVED
	ld	(.link_state),a
	ret

; link_start(byte, clock): a transfer begun, byte to be sent: as master with clock LINK_MASTER
; (1), now; as slave with LINK_SLAVE (0), when the other GameBoy clocks it. Returns at once;
; a byte received before and not taken by link_received is dropped.
_link_start:
	lda	hl,2(sp)
	ld	a,(hl+)
	inc	hl
	and	#SC_INTERNAL
	or	#SC_START
	ld	b,a
	ld	a,(hl)
; A = the byte, B = SC's bits.
.link_begin:
	di
	ldh	(SB),a
	ld	hl,#.link_work
	ld	a,l
	ld	(.serial_hook),a
	ld	a,h
	ld	(.serial_hook+1),a
	ld	a,#UNDER_WAY
	ld	(.link_state),a
	call	.link_unflag		; the interrupt that comes is this transfer's
	ld	a,b
	ldh	(SC),a
	jp	.ints_restore

; The serial interrupt's flag cleared. Changes A.
.link_unflag:
	ldh	a,(IF)
	and	#0xFF-INT_SERIAL
	ldh	(IF),a
	ret

; link_received(): the byte of the transfer that ended (0-255), once; -1 while it goes on or
; none was begun.
_link_received:
	di
	ld	a,(.link_state)
	cp	#UNDER_WAY
	jr	nz,.lr_taken
	ldh	a,(SC)			; ended with the interrupt not taken
	add	a,a
	jr	c,.lr_none
	call	.link_work
	ld	a,(.ints_on)		; with interrupts off its flag is cleared, so that
	or	a			; interrupts_on does not take it late; with them on
	call	z,.link_unflag		; the handler still runs after this
	ld	a,#RECEIVED
.lr_taken:
	cp	#RECEIVED
	jr	nz,.lr_none
	xor	a
	ld	(.link_state),a
	ld	a,(.link_in)
	ld	l,a
	ld	h,#0
	jp	.ints_restore
.lr_none:
	ld	hl,#-1
	jp	.ints_restore

; link_send(byte): byte sent as master; returns the byte received meanwhile (FF when no
; GameBoy is connected).
_link_send:
	ld	b,#SC_START | SC_INTERNAL
	jr	.link_wait
; link_receive(byte): waits as slave for the other GameBoy's transfer; returns the byte it
; sent, byte going to it. Waits for ever when nothing clocks it.
_link_receive:
	ld	b,#SC_START
.link_wait:
	lda	hl,2(sp)
	ld	a,(hl)
	call	.link_begin
.lw_poll:				; interrupts in between, while the program has them on
	call	_link_received
	bit	7,h
	ret	z
	ld	a,(.link_state)
	cp	#UNDER_WAY
	jr	z,.lw_poll
	ld	a,(.link_in)		; the program's handler took it: the byte is still there
	ld	l,a
	ld	h,#0
	ret
