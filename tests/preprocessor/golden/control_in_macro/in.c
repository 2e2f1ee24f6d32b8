#define ID(x) x
/* A directive sits inside the argument list of ID, which closes two lines after it opens. */
ID(a
#define Q 1
Q)
Q
