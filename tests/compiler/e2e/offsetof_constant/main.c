/* offsetof is a constant: in initialisers, array sizes, enumeration values and case labels,
   of members of nested structures and elements of array members. */
#include <stddef.h>
struct box { char tag; struct { int x, y; } a; int v[3]; long l; };
static const size_t offs[] = { offsetof(struct box, a), offsetof(struct box, a.y), offsetof(struct box, v[2]), offsetof(struct box, l) };
char room[offsetof(struct box, l)];
enum { WHERE = offsetof(struct box, v) };
int *p = &((struct box *)0)->v[1];
int f(int k) { switch (k) { case offsetof(struct box, v[1]): return 1; } return 0; }
int main()
{
	if (offs[0] != 1 || offs[1] != 3 || offs[2] != 9 || offs[3] != 11) return 1;
	if (sizeof room != 11 || WHERE != 5 || (int)p != 7) return 2;
	if (f(7) != 1 || offsetof(struct box, l) != 11) return 3;
	return 0;
}
