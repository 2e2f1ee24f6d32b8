/* stdlib.h: random numbers and the end of a program. */
#ifndef STDLIB_H
#define STDLIB_H

#define RAND_MAX 32767

int rand(void);          /* the next number, 0 to RAND_MAX */
void srand(unsigned seed); /* the sequence that follows seed; without srand, that of 1 */
void exit(int value);    /* ends the program as if main returned value */
void abort(void);        /* ends the program with the exit value 134 */

#endif
