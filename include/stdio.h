/* stdio.h: output on the text screen of 20 columns by 18 rows.
 *
 * The compiler takes calls without declarations, so this header names what the library
 * offers and declares nothing:
 *   putchar(c)        one character; '\n' starts a new line, '\r' goes back to the start of
 *                     the line, '\t' moves to the next multiple of 4 columns, '\b' back one
 *                     column; returns c. Past the last row the screen scrolls up.
 *   puts(s)           the string and a new line; returns 0
 *   printf(fmt, ...)  formatted output: %d %i %u %x %X %c %s %%, an 'l' before d i u x X
 *                     for a long argument, with an optional '-' (align
 *                     left) or '0' (pad with zeros) and a width, as in %5d %-8s %04x;
 *                     returns the number of characters written. It finds its arguments
 *                     through the argument count, so do not compile it with option -a.
 *   gotoxy(x, y)      moves the cursor to column x (0-19), row y (0-17)
 *   cls()             blanks the screen and puts the cursor at the top left
 */
#ifndef STDIO_H
#define STDIO_H

#define NULL 0
#define EOF (-1)

#endif
