/* Defines nothing itself, so the names show what was defined from outside before reading began. */
x|y|z|w|PC|__FILE__|__LINE__
#ifdef MS
ms
#endif
