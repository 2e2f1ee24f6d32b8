#define F(a,b) a+b
#define G() g
#define ID(x) x
F(1,2)
F( 1 , 2 )
F((1,2),3)
F("a,b",'c')
G()
ID(ID)(5)
F(1,
2)
next
F

(3,4)
after
ID(F)(7,8)
#define EMPTY
[EMPTY]
#define OBJ (x)
OBJ
#define LP (
ID LP 1)
