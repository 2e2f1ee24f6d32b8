int a/**/b; /* end */
/* only */
/* three
   line
   comment */
int c;
#define X 1 /* not copied */
int d = X;





int e; \
 f;
#if 0
/* skipped */
#endif
int g;
