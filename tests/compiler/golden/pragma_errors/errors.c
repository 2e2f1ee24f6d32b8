#pragma
#pragma pack(1)
#pragma bank 512
#pragma bank x
#pragma bank 2 3
#pragma save 16
#pragma save 1 1
#pragma bank 2
#pragma bank 4
#pragma save 1
#pragma save
int kept = 3;
const int fine = 3;
enum { K };
int f(int a) {
#pragma bank 5
#pragma whatever
    a = __bank(a);
    a = __bank(K);
    a = __bank(nowhere);
    a = __bank(3);
    a = __bank(memory);
    return __bank(f);
}
int g(int n) {
    /* The bank number stands here as an array bound, and below as a case label, which needs a
       constant expression. */
    int t[__bank(f)];
    switch (n) { case __bank(f): return 1; }
    return 0;
}
