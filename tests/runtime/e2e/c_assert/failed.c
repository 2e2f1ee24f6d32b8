/* assert: under NDEBUG the expression is not evaluated; the header included again without it
 * checks; the first assertion that fails shows its file, line and expression and ends the
 * program with 134, even with the display scrolled and a sprite on. */
#include <gb.h>
#include <stdio.h>
#define NDEBUG
#include <assert.h>

int count;

int bump(void)
{
    return ++count;
}

void unchecked(void)
{
    assert(bump() == 100);
}

#undef NDEBUG
#include <assert.h>

int main(void)
{
    unchecked();
    printf("count %d\n", count);
    assert(count == 0);
    assert(bump() == 1);
    puts("passed");
    set_scroll(3, 40);
    sprites_on();
    assert(count == 2 && "two bumps");
    puts("not reached");
    return 0;
}
