/* Identical to keep.c, so the earlier content has to survive the run unchanged. */
int kept;
