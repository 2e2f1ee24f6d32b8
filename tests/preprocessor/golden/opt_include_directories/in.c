#include <e.h>
#include "f.h"
#include <b.h>
