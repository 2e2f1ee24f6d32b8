/*
 * Collects misused directives: #else and #elif with no #if, a second #else, missing or numeric
 * names, and a last #if that is never closed.
 */
#else
#elif 1
#endif
#if 1
#else
#else
#elif 1
#endif
#ifdef
region_active
#endif
#ifdef 3
#endif
#ifdef A extra
#endif
#endif junk
#assert 1 == 2
#assert 2 > 1
#nonsense here
#x
#if
#endif
#if 1
