/* Exits with 5 more than helper returns; helper is called undeclared. */
int main() {
    return helper() + 5;
}
