/* Puts PC, __LINE__ and __FILE__ in plain text, then tests PC, to show which are defined. */
PC __LINE__ __FILE__
#if defined(PC)
pc
#endif
