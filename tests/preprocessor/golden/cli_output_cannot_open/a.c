/* One plain declaration, which gives the run some text to put out. */
int a;
