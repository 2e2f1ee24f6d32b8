/* Includes nothing, so no header search affects what comes out. */
int a;
