// "an int of 32 bits"
/* clang takes the target's sizes, an int of 16 bits: the assertion fails. */
_Static_assert(sizeof(int) == 4, "an int of 32 bits");
