#if 1 + 2 * 3 == 7
/* Checks precedence, grouping and the reach of evaluation in #if conditions. In 1 | 2 ^ 3 the ^
   binds first: 2 ^ 3 is 1, and 1 | 1 is 1. Several conditions put 1/0 where its value is not
   needed, as in 0 && 1/0, while 7 / 0 is compared with 0 directly. Others hold only if values wrap
   at 16 bits: 300 * 300 is 90000, less 65536 is 24464. With 32-bit values those conditions are
   false, so the branch taken shows the width in use. */
yes0
#else
no0
#endif
#if (1 + 2) * 3 == 9
yes1
#else
no1
#endif
#if 1 | 2 ^ 3
yes2
#else
no2
#endif
#if (1 | 2 ^ 3) == 1
yes3
#else
no3
#endif
#if (6 & 3 ^ 1) == 3
yes4
#else
no4
#endif
#if 1 ? 2 : 3 ? 4 : 5
yes5
#else
no5
#endif
#if (1 ? 2 : 3 ? 4 : 5) == 2
yes6
#else
no6
#endif
#if (0 ? 2 : 0 ? 4 : 5) == 5
yes7
#else
no7
#endif
#if (1 ? 2 ? 3 : 4 : 5) == 3
yes8
#else
no8
#endif
#if (1 ? 0 : 1) == 0
yes9
#else
no9
#endif
#if 40000 > 0
yes10
#else
no10
#endif
#if -1 < 0
yes11
#else
no11
#endif
#if - -1 == 1
yes12
#else
no12
#endif
#if !!5 == 1
yes13
#else
no13
#endif
#if ~0 == -1
yes14
#else
no14
#endif
#if !0 == 1
yes15
#else
no15
#endif
#if 0 ? 1/0 : 5
yes16
#else
no16
#endif
#if 0 && 1/0
yes17
#else
no17
#endif
#if 1 || 1/0
yes18
#else
no18
#endif
#if (7 / 0) == 0
yes19
#else
no19
#endif
#if (7 % 0) == 0
yes20
#else
no20
#endif
#if (-7 / 2) == -3
yes21
#else
no21
#endif
#if (-7 % 2) == -1
yes22
#else
no22
#endif
#if (1 << 15) < 0
yes23
#else
no23
#endif
#if (-8 >> 1) == -4
yes24
#else
no24
#endif
#if (1 << 16) == 0
yes25
#else
no25
#endif
#if (-1 >> 20) == -1
yes26
#else
no26
#endif
#if (32767 + 1) == -32768
yes27
#else
no27
#endif
#if (300 * 300) == 24464
yes28
#else
no28
#endif
#if 1 < 2 == 1
yes29
#else
no29
#endif
#if 2 > 1 && 1 >= 1 && 1 <= 1 && 1 != 2
yes30
#else
no30
#endif
#if (3 - 1 - 1) == 1
yes31
#else
no31
#endif
#if 1 == 1 == 1
yes32
#else
no32
#endif
#if +3 == 3
yes33
#else
no33
#endif
#if -(2) * -(3) == 6
yes34
#else
no34
#endif
#if 1 )
yes35
#else
no35
#endif
#if ((((1))))
yes36
#else
no36
#endif
#if (-32768 / -1) == -32768
yes37
#else
no37
#endif
#if (-32768 % -1) == 0
yes38
#else
no38
#endif
#if (1 << -1) == 0
yes39
#else
no39
#endif
