/* The first byte picks the option kind that HB completes. */
 HB
#ifdef HB
no
#endif
__LINE__ __FILE__
