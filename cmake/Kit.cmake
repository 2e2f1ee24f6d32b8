# Helpers shared by every part of the kit's build.

# A build starts a tool for every step of every file, and a shared C++ program spends most of a
# small step loading its libraries: the kit's programs are linked statically. The sanitizers need
# their shared run-time, so a sanitizing build links as usual, and so does a system without the
# static C and C++ libraries.
set(KIT_LINK_STATIC OFF)
if(KIT_STATIC AND NOT (KIT_SANITIZE OR KIT_FUZZ))
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  check_cxx_source_compiles("#include <string>
int main(int argc, char**) { return static_cast<int>(std::string(argc, 'x').size()) - 1; }"
                            KIT_STATIC_LIBRARIES_FOUND)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(KIT_STATIC_LIBRARIES_FOUND)
    set(KIT_LINK_STATIC ON)
  else()
    message(STATUS "No static C and C++ libraries: the kit's programs are linked against the shared ones")
  endif()
endif()

# kit_add_program(NAME [SHARED_LIBRARIES] SOURCES...): a program of the kit, placed in kit/bin and
# installed in bin/. It is linked statically (and has the property KIT_STATIC) unless
# SHARED_LIBRARIES says it needs libraries that exist only as shared objects.
function(kit_add_program name)
  cmake_parse_arguments(ARG "SHARED_LIBRARIES" "" "" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  if(KIT_LINK_STATIC AND NOT ARG_SHARED_LIBRARIES)
    target_link_options(${name} PRIVATE -static)
    set_target_properties(${name} PROPERTIES KIT_STATIC ON)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KIT_BIN})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# kit_add_unit_test(NAME SOURCES... LIBS libs...): a GoogleTest executable run by CTest.
function(kit_add_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60)
endfunction()

# kit_add_golden_tests(PREFIX DIR): one CTest test for each case directory below DIR that holds a
# `cmd` file (see tests/golden.sh for the layout of a case).
function(kit_add_golden_tests prefix dir)
  file(GLOB cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  foreach(case ${cases})
    if(IS_DIRECTORY ${case} AND EXISTS ${case}/cmd)
      get_filename_component(case_name ${case} NAME)
      add_test(NAME ${prefix}.golden.${case_name}
               COMMAND bash ${PROJECT_SOURCE_DIR}/tests/golden.sh ${KIT_DIR} ${case})
    endif()
  endforeach()
endfunction()

# kit_add_fuzzer(NAME SOURCES... LIBS libs...): a libFuzzer target, built only with KIT_FUZZ.
function(kit_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz/bin)
endfunction()

# kit_add_e2e_tests(PREFIX DIR): one CTest test for each case directory below DIR, each built into
# a cartridge and run in the emulator (see tests/e2e.sh for the layout of a case). A case with C
# sources runs a second time compiled with -O, as PREFIX.e2e.CASE.O.
function(kit_add_e2e_tests prefix dir)
  file(GLOB cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  foreach(case ${cases})
    if(IS_DIRECTORY ${case})
      get_filename_component(case_name ${case} NAME)
      add_test(NAME ${prefix}.e2e.${case_name}
               COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e.sh ${KIT_DIR} ${case})
      file(GLOB c_sources CONFIGURE_DEPENDS ${case}/*.c)
      if(c_sources)
        add_test(NAME ${prefix}.e2e.${case_name}.O
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e.sh ${KIT_DIR} ${case} -O)
      endif()
    endif()
  endforeach()
endfunction()
