/* Declares one variable, so that its text in the output shows the header was found. */
int x;
