# Libraries the engine links beyond the ones the top CMakeLists.txt finds.
# Included after the `engine` target is defined.

# PNG files (engine/Png.cpp).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(engine PUBLIC PkgConfig::PNG)
