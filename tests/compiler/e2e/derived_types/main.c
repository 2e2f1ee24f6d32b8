/* Pointers to pointers, arrays of pointers, functions returning pointers, void pointers,
 * casts to every type and sizeof of types and expressions. */
int checks, failed;
char *names[4];
int values[6];
int *slots[3];
char letters[8];

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int *at(int i) { return &values[i]; }
char *skip(char *s, int n) { return s + n; }
char **name_at(int i) { return &names[i]; }

int length(char **list)
{
	int n;
	n = 0;
	while (*list) {
		n++;
		list++;
	}
	return n;
}

int main()
{
	char **pp;
	char *local_names[3];
	int **ip;
	void *any;
	int i;
	for (i = 0; i < 6; i++) values[i] = i * 10;
	names[0] = "zero";
	names[1] = "one";
	names[2] = "two";
	names[3] = 0;
	ok(length(names) == 3);
	pp = names;
	ok(pp[1][0] == 'o' && **(pp + 2) == 't');
	pp++;
	ok(*pp == names[1] && (*pp)[2] == 'e');
	ok(pp - names == 1);
	ok(*name_at(2) == names[2]);
	local_names[0] = names[2];
	local_names[1] = skip(names[0], 2);
	ok(local_names[1][0] == 'r' && *local_names[0] == 't');
	ok(sizeof names == 8 && sizeof local_names == 6 && sizeof(char **) == 2);

	/* a function's pointer result moves by its elements */
	ok(*(at(1) + 1) == 20);
	ok(at(4)[1] == 50);
	ok(at(5) - at(2) == 3);
	slots[0] = at(3);
	ip = slots;
	ok(**ip == 30);
	**ip = 31;
	ok(values[3] == 31);
	ok(*(*ip + 1) == 40);

	/* void pointers hold any address and move by bytes */
	any = values;
	ok((int *)any == values);
	ok(*((int *)any + 2) == 20);
	any = letters;
	ok((char *)any + 3 == letters + 3);

	/* casts */
	ok((char)0x1FF == -1 && (unsigned char)0x1FF == 255);
	ok((signed char)200 == -56 && (int)(char)130 == -126);
	ok((unsigned)-1 > 1 && (int)(unsigned)-1 < 1);
	ok(*(char *)values == 0);
	letters[0] = 'A';
	ok(*(unsigned char *)letters == 65);
	i = (int)(letters + 1) - (int)letters;
	ok(i == 1);
	(void)i;
	ok((const char)65 == 'A' && (volatile int)3 == 3);

	/* sizeof of types and of expressions, which leave no code behind */
	ok(sizeof(int) == 2 && sizeof(char) == 1 && sizeof(unsigned char) == 1);
	ok(sizeof(int *) == 2 && sizeof(short) == 2 && sizeof(int[3]) == 6);
	ok(sizeof i == 2 && sizeof *pp == 2 && sizeof **pp == 1 && sizeof values[0] == 2);
	ok(sizeof(i + 1) == 2 && sizeof values == 12 && sizeof letters == 8);
	i = 5;
	ok(sizeof(i++) == 2 && i == 5);
	return failed;
}
