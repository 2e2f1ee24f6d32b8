/* a
   b */
#pragma bank 3
int a;
#pragma save





int b;
#pragma once
#include "h.h"
int c;
