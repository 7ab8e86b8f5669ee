# Libraries the engine links beyond the ones the top CMakeLists.txt finds.
# Included after the `engine` target is defined.

# PNG files (engine/data/Png.cpp).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(engine PUBLIC PkgConfig::PNG)

# HTTP downloads (engine/data/Http.cpp).
find_package(CURL REQUIRED)
target_link_libraries(engine PRIVATE CURL::libcurl)

# JSON documents (engine/data/Json.cpp); the header stays inside the engine.
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(engine PRIVATE nlohmann_json::nlohmann_json)

# The desktop window, sound device, microphone and TrueType text (engine/platform/Sdl*, engine/audio/AudioDevice.cpp, engine/render/Fonts.cpp).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
target_link_libraries(engine PUBLIC PkgConfig::SDL2 PkgConfig::SDL2_TTF)

# The desktop backend (engine/platform/Sdl*.cpp): only the chatty program links it, so the
# tests and benchmarks never need a window. CHATTY_DESKTOP_BACKEND tells the program it is there.
if(CHATTY_DESKTOP)
  file(GLOB ENGINE_DESKTOP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/platform/Sdl*.cpp)
  if(ENGINE_DESKTOP_SOURCES)
    add_library(engine_desktop STATIC ${ENGINE_DESKTOP_SOURCES})
    target_link_libraries(engine_desktop PUBLIC engine)
    target_compile_definitions(engine_desktop INTERFACE CHATTY_DESKTOP_BACKEND=1)
  endif()
endif()

# XML documents (engine/data/Xml.cpp); the header stays inside the engine.
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
target_link_libraries(engine PRIVATE PkgConfig::PUGIXML)
