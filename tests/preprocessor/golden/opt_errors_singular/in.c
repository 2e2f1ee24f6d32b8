#foo
/* Holds a single unknown directive, so there is one error to count, not several. */
int a;
