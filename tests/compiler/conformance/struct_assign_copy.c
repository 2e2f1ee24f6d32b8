/* structure copy through pointers, arrays of structs, nested copies */
struct v3 { int x, y, z; };
struct body { struct v3 pos, vel; };
int main(void)
{
    struct body a = {{1, 2, 3}, {4, 5, 6}}, b;
    struct body *p = &b;
    struct v3 t;
    *p = a;
    if (b.vel.z != 6) return 1;
    t = p->pos;
    p->pos = p->vel;
    p->vel = t;
    if (b.pos.x != 4 || b.vel.x != 1) return 2;
    if (a.pos.x != 1) return 3;
    return 0;
}
