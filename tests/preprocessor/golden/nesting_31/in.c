/*
 * Opens 31 nested groups around one word and closes them, then does the same with a stack that
 * begins with #if 0. The 30 #ifdef lines in the second stack are skipped, yet must be counted so
 * that each #endif closes the right group.
 */
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
#if 1
deep
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#if 0
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#ifdef X
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#endif
out
