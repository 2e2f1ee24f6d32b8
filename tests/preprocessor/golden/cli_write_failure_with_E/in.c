/* One declaration, just enough to give output that has to be written. */
int a;
