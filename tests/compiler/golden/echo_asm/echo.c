/* Mixes assembly blocks, at file level and inside main, with C that sets and returns a global. */
int v;
#asm
	NOP
  LD	A,#1
	; À la ligne
   
#easm
int main()
{
	if (v)
		v = 1;
	v = 2;
#line 20 "café.c"
#asm
	HALT
#easm
	return v;
}
