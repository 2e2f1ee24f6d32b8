/* Has no namesake in a or d, so finding it shows that b is searched. */
int b_two;
