/* hand-written string routines over char arrays and pointers */
int my_strlen(const char *s) { const char *p = s; while (*p) p++; return p - s; }
/* Swaps inward until the pointers meet: "abcde" swaps a with e and b with d, and c stays. */
void rev(char *s) { char *e = s + my_strlen(s) - 1; while (s < e) { char t = *s; *s++ = *e; *e-- = t; } }
/* Stops at the first non-digit, so "77x" gives 77 and a string without digits gives 0. */
int atoi_(const char *s) { int n = 0, neg = 0; if (*s == '-') { neg = 1; s++; } while (*s >= '0' && *s <= '9') n = n * 10 + (*s++ - '0'); return neg ? -n : n; }
/* Digits come out lowest first, 5 0 3 for 305, and are copied back in reverse. The do loop makes 0
   yield one digit. */
void itoa_(int n, char *b) { char t[8]; int i = 0; if (n < 0) { *b++ = '-'; n = -n; } do t[i++] = '0' + n % 10; while (n /= 10); while (i) *b++ = t[--i]; *b = 0; }
int main(void)
{
    char buf[16] = "abcde";
    rev(buf);
    if (buf[0] != 'e' || buf[4] != 'a') return 1;
    if (atoi_("-1234") != -1234 || atoi_("77x") != 77) return 2;
    itoa_(-305, buf);
    if (buf[0] != '-' || buf[1] != '3' || buf[3] != '5' || buf[4] != 0) return 3;
    if (my_strlen("") != 0) return 4;
    return 0;
}
