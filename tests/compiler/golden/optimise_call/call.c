/* Doubles the result of add, then sets its low two bits: twice(3) goes 5, 10, 11. */
int add(int x, int y)
{
    return x + y - 1;
}

int twice(int x)
{
    int r;
    r = add(x, x) << 1;
#asm
	PUSH	HL
	POP	HL
#easm
    return r | 3;
}
