/* stdbool.h: bool, true and false. A bool (_Bool) holds 0 or 1: a value stored into it becomes
   1 when it is not 0. */
#ifndef STDBOOL_H
#define STDBOOL_H

#define bool _Bool
#define true 1
#define false 0
#define __bool_true_false_are_defined 1

#endif
