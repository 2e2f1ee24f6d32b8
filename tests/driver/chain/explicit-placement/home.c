/* Kept in bank 0: readable and callable from every bank without a switch. */
#pragma bank 0
const char home_text[] = "HOME";

int at_home(int x) {
    return home_text[x] - 'A';
}
