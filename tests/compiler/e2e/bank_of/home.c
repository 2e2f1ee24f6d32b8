/* A file kept in bank 0: the compiler writes .area _HOME once; without banks nothing else
 * changes. */
#pragma bank 0
const int home_table[3] = {10, 20, 30};
int home_count;

int home_step(int n)
{
	++home_count;
	return n + __bank(home_table);
}
