/* an enum-driven state machine over a string */
enum state { START, IN_NUM, IN_WORD, DONE };
int main(void)
{
    const char *s = "ab 12 c 345 ";
    enum state st = START;
    int nums = 0, words = 0;
    for (; *s; s++) {
        char c = *s;
        int digit = c >= '0' && c <= '9';
        int alpha = c >= 'a' && c <= 'z';
        switch (st) {
        case START:
            /* A token is counted on its first character; the rest of it stays in IN_NUM or
               IN_WORD. */
            if (digit) { st = IN_NUM; nums++; }
            else if (alpha) { st = IN_WORD; words++; }
            break;
        case IN_NUM:
            /* The character that ends a token is used up here and cannot start another, so "12c"
               would count no word. */
            if (!digit) st = START;
            break;
        case IN_WORD:
            if (!alpha) st = START;
            break;
        default:
            return 9;
        }
    }
    if (nums != 2 || words != 2) return 1;
    return 0;
}
