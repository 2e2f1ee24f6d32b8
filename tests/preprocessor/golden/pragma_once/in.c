/*
 * Includes two headers, each under more than one path spelling.
 */
#include "inc/a.h"
#include "inc/./a.h"
#include <a.h>
#include <b.h>
#include "inc//b.h"
#pragma bank 2
#pragma once
#pragma   once  
int end;
