/* The file's own name holds a line break, which __FILE__ has to write as an escape. */
char *n = __FILE__;
