/* Existing content that must still be there afterwards, as the expected copy is identical. */
int kept;
