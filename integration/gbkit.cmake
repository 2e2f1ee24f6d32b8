# CMake toolchain file of the GameBoy C kit: C sources become GameBoy objects, and an executable
# a cartridge image NAME.gb (with NAME.ihx, NAME.map and NAME.sym beside it).
#
#   cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE=<kit>/share/gbkit/gbkit.cmake [-G Ninja]
#
# Each C file is compiled by gbkit-cc (prendu, molvex, okrand), which also writes the list of the
# headers it read, so that a header changed rebuilds the files that include it; with
# project(NAME C ASM) assembly files are assembled by okrand. The link is
# tavrin's: target_link_options(game PRIVATE --mbc=mbc5) and the other cartridge options reach
# it. A static library is its objects' modules in one .rel file, all linked into the program.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR gbz80)

get_filename_component(GBKIT_DIR "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(GBKIT_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}/include")

# The kit is no compiler CMake knows: say what it is rather than let CMake probe it.
set(CMAKE_C_COMPILER "${CMAKE_CURRENT_LIST_DIR}/gbkit-cc")
set(CMAKE_C_COMPILER_ID GBKIT)
set(CMAKE_C_COMPILER_ID_RUN TRUE)
set(CMAKE_C_COMPILER_FORCED TRUE)
set(CMAKE_C_COMPILER_WORKS TRUE)
set(CMAKE_C_ABI_COMPILED TRUE)
set(CMAKE_C_SIZEOF_DATA_PTR 2)
set(CMAKE_C_STANDARD_COMPUTED_DEFAULT 90)
set(CMAKE_C_COMPILER_LOADED TRUE)

set(CMAKE_USER_MAKE_RULES_OVERRIDE_C "${CMAKE_CURRENT_LIST_DIR}/gbkit-rules.cmake")

# Headers and programs of the host never serve the GameBoy.
set(CMAKE_FIND_ROOT_PATH "${GBKIT_DIR}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Assembly in the kit's dialect (.s, .asm), for a project(NAME C ASM): assembled by okrand.
set(CMAKE_ASM_COMPILER "${CMAKE_CURRENT_LIST_DIR}/gbkit-cc")
set(CMAKE_ASM_COMPILER_ID GBKIT)
set(CMAKE_ASM_COMPILER_ID_RUN TRUE)
set(CMAKE_ASM_COMPILER_FORCED TRUE)
set(CMAKE_ASM_COMPILER_WORKS TRUE)
set(CMAKE_USER_MAKE_RULES_OVERRIDE_ASM "${CMAKE_CURRENT_LIST_DIR}/gbkit-rules.cmake")
