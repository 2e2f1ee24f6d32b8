; Routines for C:  int diff(int a, int b)  gives a - b,  void add_score(int n)  adds n
; to the C global  int score,  long swap_words(long x)  exchanges the halves of x.
        .module calc
        .area   _CODE
        .globl  _diff, _add_score, _swap_words, _score

_diff:
        lda     hl,4(sp)        ; a, pushed first: the farthest from the return address
        ld      e,(hl)
        inc     hl
        ld      d,(hl)          ; DE = a
        lda     hl,2(sp)        ; b, the last argument: just above the return address
        ld      a,e
        sub     (hl)
        ld      e,a
        inc     hl
        ld      a,d
        sbc     (hl)
        ld      h,a
        ld      l,e             ; HL = a - b, the value C gets
        ret

_add_score:
        lda     hl,2(sp)        ; n
        ld      a,(hl+)
        ld      e,a
        ld      d,(hl)          ; DE = n
        ld      hl,#_score      ; the C global, low byte first
        ld      a,(hl)
        add     e
        ld      (hl+),a
        ld      a,(hl)
        adc     d
        ld      (hl),a
        ret

_swap_words:
        lda     hl,2(sp)        ; x: its low word at 2(SP), its high word at 4(SP)
        ld      e,(hl)
        inc     hl
        ld      d,(hl)          ; DE = the low word of x, the high word of the result
        inc     hl
        ld      a,(hl+)
        ld      h,(hl)
        ld      l,a             ; HL = the high word of x, the low word of the result
        ret
