// What the snake example keeps when the power is off: the best score, in the cartridge's
// battery-backed RAM. The game switches that RAM on only around each use.
#pragma save
unsigned int best_score;
unsigned int save_mark; // SAVE_MARK (snake.c) once best_score holds a score
