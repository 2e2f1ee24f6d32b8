/* a comment
   over lines */
#include "util.h"

int main()
{
	return twice(z);
}
