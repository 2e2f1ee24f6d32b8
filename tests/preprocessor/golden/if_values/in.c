#if undefined_name == 0
/* Checks the operands that an #if condition may hold: names, defined, character constants, number
   suffixes and bases, and sizeof. X, Y and Z are not defined in this text, so their results depend
   on definitions given from outside. A constant of two characters packs them with the first one
   high: 'ab' is 97 * 256 + 98, or 24930. The last condition compares __LINE__ with 162, its own
   position, so adding or removing a line above it changes the result. */
yes0
#else
no0
#endif
#if defined X
yes1
#else
no1
#endif
#if defined(X)
yes2
#else
no2
#endif
#if defined ( Y )
yes3
#else
no3
#endif
#if !defined(Z)
yes4
#else
no4
#endif
#if Y
yes5
#else
no5
#endif
#if X
yes6
#else
no6
#endif
#if 'a' == 97
yes7
#else
no7
#endif
#if '\n' == 10
yes8
#else
no8
#endif
#if '\101' == 65
yes9
#else
no9
#endif
#if '\x41' == 65
yes10
#else
no10
#endif
#if 'ab' == 97 * 256 + 98
yes11
#else
no11
#endif
#if '\'' == 39
yes12
#else
no12
#endif
#if '' == 0
yes13
#else
no13
#endif
#if 10L == 10
yes14
#else
no14
#endif
#if 10U == 10
yes15
#else
no15
#endif
#if 10UL == 10 && 10lu == 10
yes16
#else
no16
#endif
#if 0x10 == 16
yes17
#else
no17
#endif
#if 010 == 8
yes18
#else
no18
#endif
#if 0XfF == 255
yes19
#else
no19
#endif
#if sizeof(int) == 2
yes20
#else
no20
#endif
#if sizeof(char *) == 2
yes21
#else
no21
#endif
#if sizeof(long) == 4
yes22
#else
no22
#endif
#if sizeof(int (*)()) == 4
yes23
#else
no23
#endif
#if sizeof(int (*)) == 4
yes24
#else
no24
#endif
#if sizeof(unsigned char) == 1
yes25
#else
no25
#endif
#if sizeof(short int) == 2
yes26
#else
no26
#endif
#if sizeof(long int) == 4
yes27
#else
no27
#endif
#if sizeof(double) == 8
yes28
#else
no28
#endif
#if sizeof(signed) == 0
yes29
#else
no29
#endif
#if 1 \
 + 1 == 2
yes30
#else
no30
#endif
#if 0 && 'ab'
yes31
#else
no31
#endif
#if __LINE__ == 162
yes32
#else
no32
#endif
