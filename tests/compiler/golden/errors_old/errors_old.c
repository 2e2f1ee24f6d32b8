int 1x;
f a, b) int a; { return a; }
g(a, 2, b) int a; int b; {}
h(a, b) int a; {}
k(a) int a, c; {}
m(a b) int a; {}
f() {}
n(a, b) int a, c; {}
*bad;
p(a b) int a; int b; { return b; }
