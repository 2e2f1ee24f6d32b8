/* string.h: memory and string functions of the library. A comparison gives 0 when equal, else
 * the difference of the first bytes that differ, taken as unsigned chars (negative when a
 * sorts first). A search gives NULL when it finds nothing. */
#ifndef STRING_H
#define STRING_H

#define NULL 0

typedef unsigned int size_t;

void *memset(void *p, int c, size_t n);        /* sets n bytes from p to c; returns p */
void *memcpy(void *d, const void *s, size_t n); /* copies n bytes, also when the two overlap; returns d */
void *memmove(void *d, const void *s, size_t n); /* the same as memcpy */
int memcmp(const void *a, const void *b, size_t n); /* compares n bytes */
void *memchr(const void *p, int c, size_t n);  /* the first of n bytes from p that is c */
size_t strlen(const char *s);                  /* the length of s */
char *strcpy(char *d, const char *s);          /* copies s with its terminating 0; returns d */
/* copies s and then 0s, n bytes in all (no terminating 0 when s has n characters or more);
 * returns d */
char *strncpy(char *d, const char *s, size_t n);
char *strcat(char *d, const char *s);          /* s after the end of d; returns d */
char *strncat(char *d, const char *s, size_t n); /* at most n characters of s and a 0 after d */
int strcmp(const char *a, const char *b);      /* compares two strings */
int strncmp(const char *a, const char *b, size_t n); /* compares at most n characters */
char *strchr(const char *s, int c);            /* the first c in s (c = 0: the end of s) */
char *strrchr(const char *s, int c);           /* the last c in s */
char *strstr(const char *s, const char *t);    /* the first place t stands in s (s when t is "") */
size_t strspn(const char *s, const char *set); /* how many of s's first characters are in set */
size_t strcspn(const char *s, const char *set); /* how many of s's first characters are not */
char *strpbrk(const char *s, const char *set); /* the first character of s that is in set */

#endif
