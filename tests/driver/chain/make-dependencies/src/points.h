/* Reaches both main.c and score.c through score.h, so a new value affects both objects. */
#define POINTS 3
