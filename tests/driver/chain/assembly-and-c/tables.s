; Data for C:  extern const unsigned char notes[];  extern const int steps[];
; extern const char banner[];  and a variable of its own,  extern int lives;
        .module tables
        .area   _DATA           ; constant data, in ROM
        .globl  _notes, _steps, _banner, _lives
_notes:
        .db     3, 1, 4, 1, 5
_steps:
        .dw     1000, -2, 0x1234 ; words, low byte first
_banner:
        .asciz  "ASM READY"     ; the characters, then a 0

        .area   _BSS            ; work RAM, cleared to 0 at start
_lives:
        .ds     2
