/* Source whose text must be the same afterwards, since the expected copy equals it. */
int a;
