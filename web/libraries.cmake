# The browser build's libraries, under the names the native build finds them by: the
# static archives that web/build-libs.sh made in SALON_WEB_PREFIX, each named by its
# path. Upstream's own CMake files are not used: for these static-only builds they ask
# for libraries the build does not use (libpng, when stb decodes the PNGs), and a bare
# -lSDL2_mixer on emcc's command line makes it reach for its download port.
if(NOT SALON_WEB_PREFIX OR NOT EXISTS "${SALON_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "SALON_WEB_PREFIX must name the library prefix made by web/build-libs.sh "
                      "(web/build.sh passes it)")
endif()

function(salon_web_library target archive)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${SALON_WEB_PREFIX}/lib/${archive}"
    INTERFACE_INCLUDE_DIRECTORIES "${SALON_WEB_PREFIX}/include;${SALON_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

salon_web_library(SDL2::SDL2 libSDL2.a)
salon_web_library(salon_web_freetype libfreetype.a)
salon_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
salon_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
salon_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 salon_web_freetype)
salon_web_library(box2d::box2d libbox2d.a)

# Header-only: nlohmann-json and CLI11, copied into the prefix from Debian's -dev packages.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${SALON_WEB_PREFIX}/include")
