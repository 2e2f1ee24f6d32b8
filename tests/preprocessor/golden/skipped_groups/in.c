/*
 * Fills skipped groups with errors and unknown directives that must have no effect, while nested
 * #if levels are still counted.
 */
#if 0
#error x
#endif
#ifdef NOT_DEFINED
#pragma skipped
#asm
#unknown
#if 1
#error nested
#elif garbage(
#else
#endif
#elif 1
int taken;
#endif
#if 1
int one;
#elif 1/0 junk
#error never
#endif
