/* Array sizes one byte apart (7424 and 7425, 32256 and 32257, 512 and 513) stand beside zero,
   negative and very large bounds, in globals, const data, locals, statics, sizeof, a member and a
   typedef. */
char past_16_bits[65536];
char none[0];
char cut_before[70000];
char too_big_for_ram[40000];
char negative[-4];
char all_of_ram[7424];
char past_ram[7425];
const char all_of_rom[32256] = {1};
const char past_rom[32257] = {1};
char rows[100][100];
char huge_rows[300][300][300];
int f(void)
{
	char whole_stack[512];
	char past_stack[513];
	static char in_ram[7000];
	static char past_ram_static[8000];
	return 0;
}
int g(void) { return sizeof(char[0]); }
struct s { char no_member[0]; };
typedef char no_type[0];
