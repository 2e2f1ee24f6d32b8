/* Declares a different name from sub/two.h, so the output shows which two.h was read. */
int two_in_src;
