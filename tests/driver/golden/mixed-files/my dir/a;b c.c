/* Holds two words of plain text under a name with blanks and a semicolon. */
ab c
