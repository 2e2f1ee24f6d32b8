#define M 5
int a;

#asm
  ld a,M

	  nop ; comment
  #if junk
#easm
int b;
#pragma M  text /* c */

#pragma once
int c = M;
