/* Calls nothere without declaring it, which leaves the name to the linker. */
int main() {
    return nothere();
}
