/* Holds one word of plain text, without FAIL in it. */
good
