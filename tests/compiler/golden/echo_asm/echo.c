int v;
#asm
	NOP
  LD	A,#1
   
#easm
int main()
{
	if (v)
		v = 1;
	v = 2;
#line 20
#asm
	HALT
#easm
	return v;
}
