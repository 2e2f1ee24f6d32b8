#if 09
yes0
#else
no0
#endif
#if 1 2
yes1
#else
no1
#endif
#if sizeof(long double)
yes2
#else
no2
#endif
#if sizeof(unsigned)
yes3
#else
no3
#endif
#if sizeof(float x)
yes4
#else
no4
#endif
#if sizeof int
yes5
#else
no5
#endif
#if sizeof(int
yes6
#else
no6
#endif
#if sizeof(( int)
yes7
#else
no7
#endif
#if (1
yes8
#else
no8
#endif
#if 1 : 2
yes9
#else
no9
#endif
#if 1 ? 2
yes10
#else
no10
#endif
#if 1, 2
yes11
#else
no11
#endif
#if "s"
yes12
#else
no12
#endif
#if 1 = 2
yes13
#else
no13
#endif
#if defined(X
yes14
#else
no14
#endif
#if defined 3
yes15
#else
no15
#endif
#if 1 @ 2
yes16
#else
no16
#endif
#if 1  2
yes17
#else
no17
#endif
#if 1 . 2
yes18
#else
no18
#endif
#if * 2
yes19
#else
no19
#endif
#if 1 \ 2
yes20
#else
no20
#endif
#if 0 && 1, 2
yes21
#else
no21
#endif
#define F(a) a
#if F
yes22
#else
no22
#endif
#if F(1) == 2
yes23
#else
no23
#endif
#if sizeof(*)
yes24
#else
no24
#endif
#if 1 +
yes25
#else
no25
#endif
