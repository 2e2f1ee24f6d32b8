/* Shares its file name with include/q.h; the variable q tells which one was read. */
int q;
