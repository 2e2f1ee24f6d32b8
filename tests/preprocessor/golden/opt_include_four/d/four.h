/* Exists in d alone, so finding it shows that this directory is searched. */
int d_four;
