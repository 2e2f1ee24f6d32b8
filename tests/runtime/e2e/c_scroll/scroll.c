/* Scrolling and the window as the screen shows them: a line drawn in map rows off the screen
 * is brought to the top by set_scroll, and scroll_by past column 0 wraps around to the map's
 * last columns; the window, at the bottom row, shows its own map (blank at start) over the
 * background; the text console's lines move along. */
#include <gb.h>
#include <stdio.h>

int main()
{
    puts("console");
    set_bkg_map(0, 20, 12, 1, "far below...");
    set_bkg_map(30, 20, 2, 1, "<<");
    set_scroll(8, 160); /* map row 20 at the top of the screen, from column 1 */
    scroll_by(-24, 0);  /* from column 30: the map wraps */
    set_win_map(0, 0, 6, 1, "WINDOW");
    move_win(8, 136);
    win_on();
    wait_vbl();
    return 9;
}
