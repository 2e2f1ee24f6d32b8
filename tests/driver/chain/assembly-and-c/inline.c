/* An #asm block inside a function, and one outside any that adds data. */
int swap_nibbles(int v) {
    int result;
#asm
        lda     hl,4(sp)        ; v: above result (2 bytes) and the return address
        ld      a,(hl)
        swap    a               ; the two halves of the low byte exchanged
        lda     hl,0(sp)        ; result, the last local declared, at 0(SP)
        ld      (hl+),a
        ld      (hl),#0
#easm
    return result;
}

#asm
        .area   _DATA
_wave::
        .db     0, 3, 7, 3
        .area   _CODE           ; back to code: the compiler does not switch back itself
#easm
extern const unsigned char wave[];

int wave_sum() { return wave[0] + wave[1] + wave[2] + wave[3]; }
