/* Every file that includes this has its own copy. */
static inline int twice(int x) { return x + x; }
