/* Chosen for bank 5: its code and its constant data. */
#pragma bank 5
int at_home(int x);
int placed(int x);

const int fives[4] = {5, 55, 555, 5555};

int in_five(int i) {
    return fives[i] + at_home(i) + placed(i);
}
