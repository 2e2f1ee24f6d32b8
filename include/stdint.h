/* stdint.h: integer types of a given width (8, 16 and 32 bits; there are no 64-bit ones). */
#ifndef STDINT_H
#define STDINT_H

/* These types rest on a compiler whose int is 16 bits and long 32 bits; with a wider int the
   widths would be wrong. */
typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
typedef int intptr_t;
typedef unsigned int uintptr_t;
typedef long intmax_t;
typedef unsigned long uintmax_t;

#define INT8_MIN (-128)
#define INT8_MAX 127
#define UINT8_MAX 255
/* 32768 does not fit a 16-bit int, so the minimum is built from two values that do. */
#define INT16_MIN (-32767 - 1)
#define INT16_MAX 32767
#define UINT16_MAX 65535U
#define INT32_MIN (-2147483647L - 1)
#define INT32_MAX 2147483647L
#define UINT32_MAX 4294967295UL
#define INTPTR_MIN INT16_MIN
#define INTPTR_MAX INT16_MAX
#define UINTPTR_MAX UINT16_MAX
#define INTMAX_MIN INT32_MIN
#define INTMAX_MAX INT32_MAX
#define UINTMAX_MAX UINT32_MAX
#define SIZE_MAX 65535U
#define PTRDIFF_MIN INT16_MIN
#define PTRDIFF_MAX INT16_MAX

#define INT8_C(n) n
#define UINT8_C(n) n
#define INT16_C(n) n
/* The suffix is pasted onto the literal: UINT16_C(40000) becomes 40000U. */
#define UINT16_C(n) n##U
#define INT32_C(n) n##L
#define UINT32_C(n) n##UL
#define INTMAX_C(n) n##L
#define UINTMAX_C(n) n##UL

#endif
