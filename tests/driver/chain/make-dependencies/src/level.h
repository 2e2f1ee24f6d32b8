/* Scaled by 4 in main.c, so a value of 2 passes 8 hits to score. */
#define LEVEL 2
