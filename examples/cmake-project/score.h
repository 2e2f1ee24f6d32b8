/*
 * Declares access to the total; score.c gets START_SCORE through this include.
 */
#include "config.h"

void score_add(int points);
int score_total(void);
