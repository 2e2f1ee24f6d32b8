/* Includes /dev/zero, which never reports an end of file, after one ordinary declaration. */
int before;
#include "/dev/zero"
