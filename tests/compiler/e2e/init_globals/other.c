/* A second module with initialised data: its values must line up with its own storage. */
char marker = 'M';
int others[] = {-1, -2, -3};
const int limits[] = {10, 20};
extern int answer;
int *back = &answer;
char *label = "other";
