# The browser build's page, in ${CMAKE_BINARY_DIR}/dist: index.html (web/shell.html),
# index.js and index.wasm, index.data (the sounds but the music, and the font, loaded with
# the program) and the art in four packages, art-{menu,level}-{1x,2x}.{js,data}: the page
# loads the menus' art of the size its screen needs before the game starts and the level
# art, with the music, once the first menu is on the screen. All of them are mounted at /assets.
# Beside them: the app's manifest and icons, the service worker (sw.js, with the page's
# offline.js), the page's own texts (page-texts.js) and build.json, the build's name and
# its files' checksums.
set(SALON_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(SALON_WEB_PACK ${CMAKE_BINARY_DIR}/pack)
set(SALON_WEB_PACK_STAMP ${CMAKE_BINARY_DIR}/pack.stamp)

find_program(PYFTSUBSET pyftsubset REQUIRED)
find_program(SALON_PYTHON python3 REQUIRED)
find_program(OPTIPNG optipng REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
find_program(SALON_FILE_PACKAGER file_packager PATHS /usr/share/emscripten/tools $ENV{EMSDK}/upstream/emscripten/tools
             NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(SALON_WEB_FONT NAMES Andika-Regular.ttf DejaVuSans.ttf
  PATHS ${PROJECT_SOURCE_DIR}/assets/fonts /usr/share/fonts/truetype/andika /usr/share/fonts/truetype/dejavu
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(SALON_MENU_ART ${PROJECT_SOURCE_DIR}/web/menu-art.txt)
set(SALON_FONT_LETTERS ${PROJECT_SOURCE_DIR}/web/font-letters.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SALON_MENU_ART})

set(salon_art_packages)
foreach(part menu-1x menu-2x level-1x level-2x)
  list(APPEND salon_art_packages ${SALON_WEB_DIST}/art-${part}.data ${SALON_WEB_DIST}/art-${part}.js)
endforeach()
add_custom_command(OUTPUT ${SALON_WEB_PACK_STAMP} ${salon_art_packages}
  COMMAND ${PROJECT_SOURCE_DIR}/web/pack-assets.sh ${SALON_ART_OUT} ${SALON_SOUNDS_OUT} ${SALON_WEB_FONT}
          ${PROJECT_SOURCE_DIR}/assets/art ${SALON_MENU_ART} ${SALON_WEB_PACK} ${SALON_LOCALE_OUT} ${SALON_FONT_LETTERS}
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
  DEPENDS ${salon_art_outputs} ${salon_sound_outputs} ${salon_locale_outputs} ${SALON_WEB_FONT} ${SALON_MENU_ART}
          ${SALON_FONT_LETTERS}
          ${PROJECT_SOURCE_DIR}/web/pack-assets.sh
  COMMENT "Packing the art, sounds and font for the page" VERBATIM)
add_custom_target(salon_web_pack DEPENDS ${SALON_WEB_PACK_STAMP})

# What makes the page an installable app that plays offline: the manifest, its icons
# (web/icon.svg over the girls' own pictures, copied beside it so it may draw them), the
# service worker and the page's side of it, and the page's own texts in every language.
set(SALON_WEB_ICON_DIR ${CMAKE_BINARY_DIR}/icon)
set(salon_icon_parts girl1_face girl1_hair girl1_lips girl_pupil)
list(TRANSFORM salon_icon_parts PREPEND ${PROJECT_SOURCE_DIR}/assets/art/girls/ OUTPUT_VARIABLE salon_icon_svgs)
list(TRANSFORM salon_icon_svgs APPEND .svg)
set(salon_web_app_files ${SALON_WEB_DIST}/icon-192.png ${SALON_WEB_DIST}/icon-512.png)
add_custom_command(OUTPUT ${salon_web_app_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_WEB_ICON_DIR} ${SALON_WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E copy ${salon_icon_svgs} ${PROJECT_SOURCE_DIR}/web/icon.svg ${SALON_WEB_ICON_DIR}
  COMMAND ${RSVG_CONVERT} -w 192 -h 192 -o ${SALON_WEB_DIST}/icon-192.png ${SALON_WEB_ICON_DIR}/icon.svg
  COMMAND ${RSVG_CONVERT} -w 512 -h 512 -o ${SALON_WEB_DIST}/icon-512.png ${SALON_WEB_ICON_DIR}/icon.svg
  # Flat art: a palette keeps the icons whole at a third of their size.
  COMMAND ${PNGQUANT} --quality=65-90 --speed 1 --strip --skip-if-larger --force --ext .png
          ${SALON_WEB_DIST}/icon-192.png ${SALON_WEB_DIST}/icon-512.png
  COMMAND ${OPTIPNG} -quiet -o2 -strip all ${SALON_WEB_DIST}/icon-192.png ${SALON_WEB_DIST}/icon-512.png
  DEPENDS ${salon_icon_svgs} ${PROJECT_SOURCE_DIR}/web/icon.svg
  COMMENT "Drawing the page's icons" VERBATIM)
foreach(file manifest.webmanifest sw.js offline.js)
  add_custom_command(OUTPUT ${SALON_WEB_DIST}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${file} ${SALON_WEB_DIST}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${file} VERBATIM)
  list(APPEND salon_web_app_files ${SALON_WEB_DIST}/${file})
endforeach()
add_custom_command(OUTPUT ${SALON_WEB_DIST}/page-texts.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SALON_WEB_DIST}
  COMMAND ${SALON_PYTHON} ${PROJECT_SOURCE_DIR}/web/page-texts.py ${SALON_WEB_DIST}/page-texts.js
          ${PROJECT_SOURCE_DIR}/web/page-language.js ${salon_locale_outputs}
  DEPENDS ${salon_locale_outputs} ${PROJECT_SOURCE_DIR}/web/page-texts.py ${PROJECT_SOURCE_DIR}/web/page-language.js
  COMMENT "Gathering the page's own texts" VERBATIM)
list(APPEND salon_web_app_files ${SALON_WEB_DIST}/page-texts.js)
add_custom_target(salon_web_app DEPENDS ${salon_web_app_files})

# SDL's audio needs these JavaScript helpers, or it fails with "autoResumeAudioContext is
# not defined". Their names start with '$', which does not survive the build tool's and
# the shell's quoting, so emcc reads them from a file.
set(SALON_WEB_LIBRARY_FUNCS ${CMAKE_BINARY_DIR}/library-functions.txt)
file(WRITE ${SALON_WEB_LIBRARY_FUNCS} "$autoResumeAudioContext\n$dynCall\n")

add_executable(salon_web src/app/web_main.cpp)
target_link_libraries(salon_web PRIVATE salon_app)
add_dependencies(salon_web salon_web_pack salon_web_app)
# The build is named after its files once they are all there (build.json, read by sw.js).
add_custom_command(TARGET salon_web POST_BUILD
  COMMAND ${PROJECT_SOURCE_DIR}/web/stamp-build.sh ${SALON_WEB_DIST} VERBATIM)
set_target_properties(salon_web PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${SALON_WEB_DIST}
  LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/shell.html;${PROJECT_SOURCE_DIR}/web/pre.js;${PROJECT_SOURCE_DIR}/web/back_gesture.js;${PROJECT_SOURCE_DIR}/web/progress.js;${PROJECT_SOURCE_DIR}/web/pixel_ratio.js;${SALON_WEB_PACK_STAMP};${salon_web_app_files}")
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
