/* Exits with 6 and needs no function from another module. */
int main() {
    return 6;
}
