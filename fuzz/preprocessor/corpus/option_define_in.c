 /* The leading space is 32, so this line becomes a -D. */
 A(x)=x+1
int a = A(2) + A;
#if A(1) == 2
yes
#endif
