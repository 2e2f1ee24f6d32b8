#include <one.h>
#include <two.h>
#include <four.h>
#include <def.h>
