int a;
/* Uses the name PC without defining it, so the output shows whether it was defined from outside. */
int b = PC;
