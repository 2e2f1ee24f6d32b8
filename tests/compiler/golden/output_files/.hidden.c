/* Declares one global integer and nothing else. */
int hidden;
