/* Exits with 4 and calls nothing. */
int main() {
    return 4;
}
