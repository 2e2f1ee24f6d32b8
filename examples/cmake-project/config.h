// What the game counts from; change it and the build remakes every file that includes it.
#define START_SCORE 7
