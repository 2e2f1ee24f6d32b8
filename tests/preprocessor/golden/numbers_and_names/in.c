a 09 0x1F 1.5e3L 10UL 077 .5 . 1.2.3 0xAbLu 1e5e6
abcdefghijabcdefghijabcdefghijabcdefghij = 1;
#define abcdefghijabcdefghijabcdefghij_long 2
abcdefghijabcdefghijabcdefghij_other
int  	 x	=	'a'   ;  
int  marks here;
char *s = "unterminated;
int after;
char c = 'x
 formfeed
