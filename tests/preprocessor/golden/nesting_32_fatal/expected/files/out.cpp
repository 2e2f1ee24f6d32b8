/*
 * Ends after the word before, so text ahead of the nested groups is still written.
 */
#line 1 "in.c"

before
