/* stdio.h: output on the text screen of 20 columns by 18 rows. Past the last row the screen
 * scrolls up. */
#ifndef STDIO_H
#define STDIO_H

#define NULL 0
#define EOF (-1)

/* One character; '\n' starts a new line, '\r' goes back to the start of the line, '\t' moves
 * to the next multiple of 4 columns, '\b' back one column. Returns c. */
int putchar(int c);
/* The string and a new line; returns 0. */
int puts(const char *s);
/* Formatted output: %d %i %u %x %X %c %s %%, an 'l' before d i u x X for a long argument,
 * with an optional '-' (align left) or '0' (pad with zeros) and a width, as in %5d %-8s %04x.
 * Returns the number of characters written. It finds its arguments through the argument
 * count, so do not compile a file that calls it with option -a. */
int printf(const char *fmt, ...);
/* Moves the cursor to column x (0-19), row y (0-17). */
void gotoxy(int x, int y);
/* Blanks the screen and puts the cursor at the top left. */
void cls(void);

#endif
