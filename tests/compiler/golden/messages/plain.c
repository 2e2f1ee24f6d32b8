/* A single function that returns the value of the name q. */
int main() {
    return q;
}
