/* Globals past the sprite table's copy (DD00): 7600 bytes and the run-time's. */
char big[3800];
char more[3800] = {4};

int main() {
    big[0] = more[0];
    return 0;
}
