/* Supplies the 40 that main.c starts its exit code from. */
#define BASE 40
