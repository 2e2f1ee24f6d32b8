/* Exits with 11, which tells this program from b.c's. */
int main() {
    return 11;
}
