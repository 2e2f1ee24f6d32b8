# The Debian package of the installed kit: `cpack --config build/CPackConfig.cmake` in the build
# directory makes gbkit_<version>_<arch>.deb, installing under /usr. Beside the kit it holds the
# user's manual and the examples in share/doc/gbkit/, and the licence once the tree has one.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/gbkit)
foreach(licence LICENSE LICENSE.md LICENSE.txt COPYING)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${licence})
    install(FILES ${PROJECT_SOURCE_DIR}/${licence} DESTINATION share/doc/gbkit)
  endif()
endforeach()
# The examples as a user builds them: their sources, not the kit's build rules for them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION share/doc/gbkit/examples
        PATTERN CMakeLists.txt EXCLUDE
        PATTERN run_example.sh EXCLUDE
        PATTERN __pycache__ EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/examples/cmake-project/CMakeLists.txt
        DESTINATION share/doc/gbkit/examples/cmake-project)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gbkit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "C for the GameBoy: a compiler, assembler, linker and cartridge tools")
set(CPACK_PACKAGE_DESCRIPTION
    "Turns C programs into GameBoy cartridge images: the driver tavrin, the preprocessor, compiler, assembler, linker and image maker it runs, the run-time and headers, the headless runner gbrun, png2tiles, song2gb, a CMake toolchain file and the editors' flags.")
set(CPACK_PACKAGE_CONTACT "gbkit maintainers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_STRIP_FILES ON)
# The libraries gbrun takes as shared ones (libmgba) become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
