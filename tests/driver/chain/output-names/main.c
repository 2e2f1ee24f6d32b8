/* Exits with 9, the sum of 5 and level()'s 4. */
int main() {
    return 5 + level();
}
