/* Initialises objects with address constants, designators and compound literals, at file scope and
   inside functions, and also uses addresses as array bounds and integers. The same few types,
   variables and arrays serve the whole list, so changing one of them alters many cases. */
struct pt { int x; int y; };
struct pt s;
struct pt g[3];
struct pt *ptr;
int arr[4];
int n;
int *no_member = &s.z;
int *dot_of_array = &g.x;
int *subscript_of_struct = &s[1];
int *through_pointer = &ptr->x;
int *variable_index = &g[n].x;
int *member_of_int = &arr[1].x;
/* An address constant: with 2-byte ints, element 1 starts at byte 4 and y adds 2, giving g + 6. */
int *fine = &g[1].y;
struct pt bad_member = { .z = 1 };
int past_end[3] = { [3] = 1 };
int negative[3] = { [-1] = 1 };
struct pt index_of_struct = { [0] = 1 };
int member_of_array[2] = { .x = 1 };
int variable_designator[3] = { [n] = 1 };
struct pt into_scalar = { .x.y = 1 };
int no_equals[2] = { [1] 5 };
struct pt unsized[] = { .x = 1 };
struct pt after_designator = { .y = 1, 2 };
/* After a designator the position moves on to the next member, so 2 goes to y. */
struct pt next_is_fine = { .x = 1, 2 };
int f(int v)
{
	int local[2] = { [2] = v };
	struct pt p = { .q = v };
	int chained[2] = { [0][1] = v };
	return local[0] + p.x;
}
int not_an_address = (int){1};
struct pt whole = (struct pt){1, 2};
int *too_many = (int[2]){1, 2, 3};
struct later *unknown = &(struct later){1};
/* The literal takes its length, two, from its values, and at file scope it has static storage, so
   its address is a constant. */
int *fine_literal = (int[]){1, 2};
int h(int v)
{
	int *list = (int[1]){v, v};
	struct pt p = (struct pt){ .z = v };
	return list[0] + p.x + (struct later){v}.x;
}
int size_from_address[&n];
int size_from_offset[(int)&((struct pt *)0)->nosuch];
int offset_of_value = (int)&((struct pt *)n)->y;
