#if 931*43 > 531
/* Evaluates #if conditions whose answers depend on 32-bit arithmetic. 931*43 is 40033, which stays
   positive here but would be -25503 in 16 bits. Signed sums wrap, so 0x7FFFFFFF + 1 is negative,
   and 4294967296 loses its top bit and equals 0. One unsigned operand makes the operation
   unsigned: in -7 / 2u the left side becomes 4294967289, and the quotient is 2147483644. For the
   same reason -1 < 0u is false, so that block takes its no branch. */
yes0
#else
no0
#endif
#if 40000 * 2 == 80000
yes1
#else
no1
#endif
#if (1 << 16) == 65536
yes2
#else
no2
#endif
#if (1 << 31) < 0
yes3
#else
no3
#endif
#if (1u << 31) > 0
yes4
#else
no4
#endif
#if 0x7FFFFFFF + 1 < 0
yes5
#else
no5
#endif
#if 2147483647 > 0
yes6
#else
no6
#endif
#if 2147483648 > 0
yes7
#else
no7
#endif
#if 0xFFFFFFFF == -1
yes8
#else
no8
#endif
#if 0xFFFFFFFF > 0
yes9
#else
no9
#endif
#if 4294967295 == -1
yes10
#else
no10
#endif
#if -1 < 0u
yes11
#else
no11
#endif
#if -1 > 0u
yes12
#else
no12
#endif
#if (-1u >> 31) == 1
yes13
#else
no13
#endif
#if (-1 >> 31) == -1
yes14
#else
no14
#endif
#if (-8 >> 1) == -4
yes15
#else
no15
#endif
#if (1 << 32) == 0
yes16
#else
no16
#endif
#if (-1 >> 40) == -1
yes17
#else
no17
#endif
#if (-1u >> 32) == 0
yes18
#else
no18
#endif
#if (-7 / 2) == -3
yes19
#else
no19
#endif
#if (-7 / 2u) == 2147483644
yes20
#else
no20
#endif
#if (-7 % 2u) == 1
yes21
#else
no21
#endif
#if (-2147483647 - 1) / -1 < 0
yes22
#else
no22
#endif
#if ((-2147483647 - 1) % -1) == 0
yes23
#else
no23
#endif
#if (0 ? 1u : -1) > 0
yes24
#else
no24
#endif
#if (1 ? -1 : 0) < 0
yes25
#else
no25
#endif
#if ~0u > 0
yes26
#else
no26
#endif
#if -0u == 0
yes27
#else
no27
#endif
#if !0u == 1
yes28
#else
no28
#endif
#if (0u - 1) / 2 == 0x7FFFFFFF
yes29
#else
no29
#endif
#if (1 < 2u) == 1
yes30
#else
no30
#endif
#if (2u > -1) == 0
yes31
#else
no31
#endif
#if 'abcd' == 0x61626364
yes32
#else
no32
#endif
#if 4294967296 == 0
yes33
#else
no33
#endif
#if 100000L * 3 == 300000
yes34
#else
no34
#endif
#if 65535 + 1 == 65536
yes35
#else
no35
#endif
#if -32768 - 1 == -32769
yes36
#else
no36
#endif
