/* The file name holds a quote and C code, so __FILE__ has to escape the quote to stay one string. */
char *f = __FILE__;
#line 7 "dir\\sub\"q.c"
/* The new name contains one backslash and one quote, and __FILE__ has to escape both again. */
char *g = __FILE__;
#line 9 "\x41\102\tC"
/* \x41 and \102 are A and B, so the name is AB, a tab and C. */
char *h = __FILE__;
