/* Declares a different name from the one in keep.c, so overwriting that file would show. */
int a;
