/* A product by a constant becomes shifts when the right operand's whole code is the constant's
 * load. The load noted last in the function before lay at the same place of its own code; it
 * is not this function's operand (which made w * (9 || 10) here w * -4). */
int x;

int first(int v, int w) { return (8 ^ (-4)) == -v; }

int second(int v, int w) { return w * (9 || '\012'); }

int main(void)
{
    if (second(3, 1234) != 1234) return 1;
    if (first(12, 0) != 1 || first(3, 0) != 0) return 2;
    return 0;
}
