/* Runs two includes under `-Iinclude`: the backtick, 0x60, sets bit 32 and picks kind 1. */
`include
#include "a.h"
#include <b.h>
