/* Holds two words of plain text, FAIL first, and no C. */
FAIL here
