/* No file exports helper: the static ones are not for this file. */
int helper(void);
int stranger(void) { return helper(); }
