/* Included by both files: each module has its own copy of the static inline and inline
   functions, which link without a clash. */
#pragma once
static inline int square(int x) { return x * x; }
inline static int cube(int x) { return x * square(x); }
inline int doubled(int x) { return x + x; }
/* Defined in one file only, where a declaration without inline makes it exported. */
inline int halved(int x) { return x / 2; }
int from_b(int v);
