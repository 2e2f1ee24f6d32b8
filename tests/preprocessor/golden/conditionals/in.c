/* Walks through conditional chains in which at most one branch is kept; a condition after a taken
   branch, such as 1/0 junk, must not be evaluated. */
#define A 1
#ifdef A
a_defined
#else
no
#endif
#ifndef A
no
#elif 1
elif_taken
#endif
#if 0
no
#elif 0
no
#elif 2
second_elif
#elif 1/0 junk
no
#else
no
#endif
#if 0
#if 1
no
#else
no
#endif
#foo
#define B 1
#else
else_taken
#endif
#ifdef B
no
#endif
#
# /* empty */
end
