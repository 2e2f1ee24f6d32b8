# Where a linked program lies and how it reports its end: the one place these numbers are set.
# Configured into common/layout.h for the programs and into kit/lib/layout.sh for the scripts
# and tests; the run-time's assembly takes them from the same variables.
set(KIT_CODE_BASE 0x200)    # _CODE, after the run-time's absolute area
set(KIT_BSS_BASE 0xC000)    # _BSS, at the start of work RAM
set(KIT_OAM_SHADOW 0xDD00)  # the sprite table's copy in work RAM (shadow_oam[]): the globals end below it
set(KIT_BANK_STACK 0xDDA0)  # the bank stack of calls across ROM banks: from here up to the stack's region
set(KIT_STACK_BASE 0xDE00)  # lowest address of the stack's region (stack[])
set(KIT_STACK_TOP 0xE000)   # SP at start-up
set(KIT_BANK_STATE 0xFF88)  # high RAM after the DMA routine: the mapped ROM bank (2 bytes), the bank stack's top (1), the routine that runs a handler in a banked program (2)
set(KIT_EXIT_MARK 0xFFFC)   # holds KIT_EXIT_DONE once main has returned
set(KIT_EXIT_VALUE 0xFFFD)  # main's value, low byte first
set(KIT_EXIT_DONE 0xA5)
# Where the kit's files lie below its directory (build/kit/ or the install prefix). The headers
# are the kit's own, kept out of PREFIX/include, where the host's compiler would find them.
set(KIT_SHARE_DIR share/gbkit)              # the build systems' and editors' files
set(KIT_HEADERS_DIR ${KIT_SHARE_DIR}/include)
# The base options the driver gives the linker.
set(KIT_LINK_BASES "-b_CODE=${KIT_CODE_BASE};-b_BSS=${KIT_BSS_BASE}")
