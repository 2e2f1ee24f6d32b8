/*
 * An input with no file name gives an empty name in both #line and __FILE__.
 */
#line 1 ""

int a = MS;
""
