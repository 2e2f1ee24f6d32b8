/* Exits with 22, which tells this program from a.c's. */
int main() {
    return 22;
}
