/* Puts PC beside three standard macro names, so the output shows which are replaced. */
PC __LINE__ __FILE__ __DATE__
