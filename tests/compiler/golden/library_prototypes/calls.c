/*
 * Calls functions from the included headers with differing argument counts, and later() ahead of
 * its definition.
 */
#include <stdio.h>
#include <string.h>
#include <stdlib.h>
#include <gb.h>

int main(void)
{
	char buf[8];
	set_sprite_tile(0, 1);
	set_sprite_tile(0, 2);
	puts();
	printf();
	strcpy(buf);
	memset(buf, 0);
	gotoxy(1);
	return strlen(buf) + strcmp(buf, "a") + putchar('x') + rand() + later();
}
int later(void) { return 0; }
