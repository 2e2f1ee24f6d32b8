/* string.h: memory and string functions of the library (no declarations are needed):
 *   memset(p, c, n)   sets n bytes from p to c; returns p
 *   memcpy(d, s, n)   copies n bytes from s to d, also when the two overlap; returns d
 *   strlen(s)         the length of s
 *   strcpy(d, s)      copies s with its terminating 0 to d; returns d
 *   strcmp(a, b)      0 when equal, negative when a sorts before b, else positive
 */
#ifndef STRING_H
#define STRING_H

#define NULL 0

#endif
