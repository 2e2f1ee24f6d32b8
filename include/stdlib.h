/* stdlib.h: numbers from text, arithmetic, sorting and searching, the heap, random numbers
 * and the end of a program. */
#ifndef STDLIB_H
#define STDLIB_H

#define NULL 0
#define RAND_MAX 32767
#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1

typedef unsigned int size_t;
typedef struct {
    int quot, rem;
} div_t;
typedef struct {
    long quot, rem;
} ldiv_t;

int rand(void);            /* the next number, 0 to RAND_MAX */
void srand(unsigned seed); /* the sequence that follows seed; without srand, that of 1 */
void exit(int value);      /* ends the program as if main returned value */
void abort(void);          /* ends the program with the exit value 134 */

int abs(int n);
long labs(long n);
div_t div(int n, int d);      /* n / d and n % d at once (d = 0: 0 and n) */
ldiv_t ldiv(long n, long d);

/* The number s begins with, after white space and an optional sign: digits of base (2-36,
 * letters for 10-35), or with base 0 as C writes it (0x1F, 017, 15); base 16 takes a 0x too.
 * *end, unless end is NULL, is where the digits end (s when there are none). A value beyond
 * the range gives LONG_MAX or LONG_MIN (ULONG_MAX for strtoul, where a '-' negates). */
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
int atoi(const char *s);  /* strtol(s, NULL, 10) as an int: its low 16 bits */
long atol(const char *s); /* strtol(s, NULL, 10) */

/* Sorts the n elements of size bytes from base by compare (negative when *a goes first, 0,
 * positive when *b does), Shell's sort: equal elements may change places. */
void qsort(void *base, size_t n, size_t size, int (*compare)(const void *a, const void *b));
/* An element of the n sorted ones from base that compare(key, element) finds equal, or NULL. */
void *bsearch(const void *key, const void *base, size_t n, size_t size,
              int (*compare)(const void *key, const void *element));

/* The heap: the work RAM between the end of the globals and the sprite table's copy. Each
 * block costs 2 bytes more than it gives, rounded up to even. malloc gives NULL when no free
 * block is large enough (and for 0 bytes); free(NULL) does nothing. */
void *malloc(size_t n);
void *calloc(size_t n, size_t size); /* n * size bytes of 0 (NULL past 65535) */
/* The block of p made to hold n bytes, moved when it must (NULL, p kept, when no block holds
 * them); realloc(NULL, n) is malloc(n), realloc(p, 0) frees p and gives NULL. */
void *realloc(void *p, size_t n);
void free(void *p);

#endif
