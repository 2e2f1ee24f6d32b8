/* ctype.h: the classes of characters, as ASCII has them. Each takes a character's value as an
 * unsigned char (0-255) or EOF and gives 1 when it is of the class, else 0; a value from 128
 * up and EOF are of none. */
#ifndef CTYPE_H
#define CTYPE_H

int isdigit(int c);  /* 0-9 */
int isxdigit(int c); /* 0-9 a-f A-F */
int isupper(int c);  /* A-Z */
int islower(int c);  /* a-z */
int isalpha(int c);  /* A-Z a-z */
int isalnum(int c);  /* A-Z a-z 0-9 */
int isspace(int c);  /* space \t \n \v \f \r */
int isblank(int c);  /* space \t */
int ispunct(int c);  /* the printing characters other than space, letters and digits */
int isgraph(int c);  /* the printing characters other than space: 21-7E */
int isprint(int c);  /* the printing characters: 20-7E */
int iscntrl(int c);  /* 00-1F and 7F */
int toupper(int c);  /* a lower-case letter in upper case; any other value as it is */
int tolower(int c);  /* an upper-case letter in lower case; any other value as it is */

#endif
