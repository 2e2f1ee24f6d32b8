/* Code of ROM bank 3. */
#pragma bank 3

int far_value(void) {
    return 40;
}

void spin(void) {
    for (;;) {
    }
}
