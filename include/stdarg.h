/* stdarg.h: the arguments a function with "..." takes after its named ones.
   The caller gives the count of argument words in A (leave out molvex's option a), and the
   function's entry keeps in __va_args the address of its named arguments; those after them lie
   below, the first just under the last named one, each in one word (a char widened) or a
   structure's bytes rounded up to words. va_list walks down from there. */
#ifndef STDARG_H
#define STDARG_H

typedef char *va_list;

/* The arguments after last, the function's last named one. */
#define va_start(ap, last) ((ap) = __va_args)
/* The next argument, taken as of type t. */
#define va_arg(ap, t) (*(t *)((ap) -= (sizeof(t) + 1) & ~1))
#define va_end(ap) ((ap) = 0)
#define va_copy(to, from) ((to) = (from))

#endif
