/* clangd.h: for editors and their language servers only, never for the kit's compiler.
   What molvex declares by itself, so that clang (clangd, clang -fsyntax-only) reads the kit's
   programs as molvex does. Given to clang with -include; see README, "Editors". */
#ifndef GBKIT_CLANGD_H
#define GBKIT_CLANGD_H

/* The whole address space as bytes: memory[0xFF40] is LCDC. */
extern char memory[];
/* The stack's region. */
extern char stack[];
/* In a function with "...", the address of its named arguments, which va_start takes. */
#define __va_args ((char *)0)
/* The bank of a global or function, an int constant the linker fills in. */
#define __bank(name) ((int)(0 * sizeof(&(name))))

#endif
