# The browser build's page, in ${CMAKE_BINARY_DIR}/dist: index.html (web/shell.html),
# index.js and index.wasm, index.data (the sounds but the music, and the font, loaded with
# the program) and the art in four packages, art-{menu,level}-{1x,2x}.{js,data}: the page
# loads the menus' art of the size its screen needs before the game starts and the level
# art, with the music, once the first menu is on the screen. All of them are mounted at /assets.
set(SALON_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(SALON_WEB_PACK ${CMAKE_BINARY_DIR}/pack)
set(SALON_WEB_PACK_STAMP ${CMAKE_BINARY_DIR}/pack.stamp)

find_program(PYFTSUBSET pyftsubset REQUIRED)
find_program(OPTIPNG optipng REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
find_program(SALON_FILE_PACKAGER file_packager PATHS /usr/share/emscripten/tools $ENV{EMSDK}/upstream/emscripten/tools
             NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(SALON_WEB_FONT NAMES Andika-Regular.ttf DejaVuSans.ttf
  PATHS ${PROJECT_SOURCE_DIR}/assets/fonts /usr/share/fonts/truetype/andika /usr/share/fonts/truetype/dejavu
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(SALON_MENU_ART ${PROJECT_SOURCE_DIR}/web/menu-art.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SALON_MENU_ART})

set(salon_art_packages)
foreach(part menu-1x menu-2x level-1x level-2x)
  list(APPEND salon_art_packages ${SALON_WEB_DIST}/art-${part}.data ${SALON_WEB_DIST}/art-${part}.js)
endforeach()
add_custom_command(OUTPUT ${SALON_WEB_PACK_STAMP} ${salon_art_packages}
  COMMAND ${PROJECT_SOURCE_DIR}/web/pack-assets.sh ${SALON_ART_OUT} ${SALON_SOUNDS_OUT} ${SALON_WEB_FONT}
          ${PROJECT_SOURCE_DIR}/assets/art ${SALON_MENU_ART} ${SALON_WEB_PACK}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_WEB_DIST}
  COMMAND ${SALON_FILE_PACKAGER} ${SALON_WEB_DIST}/art-menu-1x.data --preload ${SALON_WEB_PACK}/menu-1x@/assets
          --js-output=${SALON_WEB_DIST}/art-menu-1x.js --no-node
  COMMAND ${SALON_FILE_PACKAGER} ${SALON_WEB_DIST}/art-menu-2x.data --preload ${SALON_WEB_PACK}/menu-2x@/assets
          --js-output=${SALON_WEB_DIST}/art-menu-2x.js --no-node
  COMMAND ${SALON_FILE_PACKAGER} ${SALON_WEB_DIST}/art-level-1x.data --preload ${SALON_WEB_PACK}/level-1x@/assets
          --js-output=${SALON_WEB_DIST}/art-level-1x.js --no-node
  COMMAND ${SALON_FILE_PACKAGER} ${SALON_WEB_DIST}/art-level-2x.data --preload ${SALON_WEB_PACK}/level-2x@/assets
          --js-output=${SALON_WEB_DIST}/art-level-2x.js --no-node
  COMMAND ${CMAKE_COMMAND} -E touch ${SALON_WEB_PACK_STAMP}
  DEPENDS ${salon_art_outputs} ${salon_sound_outputs} ${SALON_WEB_FONT} ${SALON_MENU_ART}
          ${PROJECT_SOURCE_DIR}/web/pack-assets.sh
  COMMENT "Packing the art, sounds and font for the page" VERBATIM)
add_custom_target(salon_web_pack DEPENDS ${SALON_WEB_PACK_STAMP})

# SDL's audio needs these JavaScript helpers, or it fails with "autoResumeAudioContext is
# not defined". Their names start with '$', which does not survive the build tool's and
# the shell's quoting, so emcc reads them from a file.
set(SALON_WEB_LIBRARY_FUNCS ${CMAKE_BINARY_DIR}/library-functions.txt)
file(WRITE ${SALON_WEB_LIBRARY_FUNCS} "$autoResumeAudioContext\n$dynCall\n")

add_executable(salon_web src/app/web_main.cpp)
target_link_libraries(salon_web PRIVATE salon_app)
add_dependencies(salon_web salon_web_pack)
set_target_properties(salon_web PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${SALON_WEB_DIST}
  LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/shell.html;${PROJECT_SOURCE_DIR}/web/pre.js;${PROJECT_SOURCE_DIR}/web/back_gesture.js;${PROJECT_SOURCE_DIR}/web/progress.js;${PROJECT_SOURCE_DIR}/web/pixel_ratio.js;${SALON_WEB_PACK_STAMP}")
target_link_options(salon_web PRIVATE
  --shell-file ${PROJECT_SOURCE_DIR}/web/shell.html
  # SHELL: keeps each --pre-js with its file (CMake drops a repeated option otherwise).
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/back_gesture.js"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/progress.js"
  "SHELL:--preload-file ${SALON_WEB_PACK}/base@/assets"
  --js-library ${PROJECT_SOURCE_DIR}/web/pixel_ratio.js
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  # emcc's HTML minifier crashes on this toolchain.
  -sMINIFY_HTML=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${SALON_WEB_LIBRARY_FUNCS}
  # The art packages, loaded on their own, need the file system's and run dependencies' calls.
  "-sEXPORTED_RUNTIME_METHODS=[ccall,FS,FS_createPath,FS_createDataFile,FS_createPreloadedFile,addRunDependency,removeRunDependency]")
