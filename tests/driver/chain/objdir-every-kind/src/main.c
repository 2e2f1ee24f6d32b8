/*
 * Prints a line and returns seven() plus triple(2), which part.cpp makes 6; neither function is
 * declared here.
 */
#include <stdio.h>

int main() {
    puts("mixed");
    return seven() + triple(2);
}
