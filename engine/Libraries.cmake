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

# Rigid bodies, contacts and joints (engine/physics/PhysicsWorld.cpp); no game code sees its types.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(engine PRIVATE PkgConfig::BULLET)
# Navigation meshes and path following (engine/nav/*.cpp): Recast builds the mesh,
# Detour searches it. Debian ships no CMake or pkg-config file for them.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
target_include_directories(engine PRIVATE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine PRIVATE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# XML documents (engine/data/Xml.cpp); the header stays inside the engine.
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
target_link_libraries(engine PRIVATE PkgConfig::PUGIXML)
