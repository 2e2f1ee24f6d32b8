/* Holds one word of plain text and declares nothing. */
main
