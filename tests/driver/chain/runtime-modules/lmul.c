long a = 123456;

/* 123456000 >> 16 is 1883, whose low byte is the exit value. */
int main(void)
{
    long b = a * 1000;
    return (int)(b >> 16) & 0xFF;
}
