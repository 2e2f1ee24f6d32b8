/* stddef.h: the types of sizes and of pointer differences, NULL and offsetof. */
#ifndef STDDEF_H
#define STDDEF_H

typedef unsigned int size_t;
typedef int ptrdiff_t;

#define NULL 0

/* The byte offset of member in the structure type. */
#define offsetof(type, member) ((size_t)&((type *)0)->member)

#endif
