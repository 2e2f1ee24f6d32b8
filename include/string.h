/* string.h: memory and string functions of the library. */
#ifndef STRING_H
#define STRING_H

#define NULL 0

typedef unsigned int size_t;

void *memset(void *p, int c, size_t n);       /* sets n bytes from p to c; returns p */
void *memcpy(void *d, const void *s, size_t n); /* copies n bytes, also when the two overlap; returns d */
size_t strlen(const char *s);                 /* the length of s */
char *strcpy(char *d, const char *s);         /* copies s with its terminating 0; returns d */
int strcmp(const char *a, const char *b);     /* 0 when equal, negative when a sorts first, else positive */

#endif
