/*
 * Two groups are still open when the text ends, and the inner one is being skipped.
 */
#if 1
#if 0
x
