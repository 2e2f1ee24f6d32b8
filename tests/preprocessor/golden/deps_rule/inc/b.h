/* Defines the macro B and declares nothing. */
#define B 1
