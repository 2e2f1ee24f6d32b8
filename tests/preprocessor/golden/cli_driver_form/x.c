/* N is replaced by 3, so the declaration comes out as int v[3]. */
#define N 3
int v[N];
