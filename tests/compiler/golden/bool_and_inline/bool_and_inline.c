/* Combines _Bool with other type words, and inline with static, extern and plain declarations,
   then asks for the bank of a static inline function. */
signed _Bool s;
_Bool long l;
unsigned _Bool u;
_Bool char c;
_Bool fine = 300;
static inline int local_copy(int x) { return x; }
inline static int also_local(int x) { return x; }
inline int inline_definition(int x) { return x; }
/* The declaration below has no inline, so under C99 this becomes an external definition. */
inline int declared_plain(int x) { return x; }
int declared_plain(int x);
extern inline int extern_inline(int x) { return x; }
static int static_is_local(int x) { return x; }
int plain(int x) { return local_copy(x) + also_local(x); }
int bank_of_local = __bank(local_copy);
