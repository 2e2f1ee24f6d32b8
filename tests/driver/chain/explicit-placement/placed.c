/* No pragma: the linker chooses its bank. */
const int tens[4] = {10, 20, 30, 40};

int placed(int x) {
    return tens[x];
}
