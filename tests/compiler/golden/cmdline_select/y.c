/* Defines one global int and no function, so no main either. */
int y;
