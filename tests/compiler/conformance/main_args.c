/* main with argc and argv */
int main(int argc, char **argv)
{
    if (argc < 0) return 1;
    if (argc > 0 && argv == 0) return 2;
    return 0;
}
