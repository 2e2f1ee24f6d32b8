int a/**/b;
int c; /* end */
/* alone */
/* three
   line
   comment */
int d/* x */=/**/1;
int e /* two
 */ ;
/*/ still comment */ int f;
char *s = "/* no */";
