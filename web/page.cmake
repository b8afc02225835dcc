# The browser build's page, in ${CMAKE_BINARY_DIR}/dist: index.html (web/shell.html),
# index.js, index.wasm and index.data, the one packed asset file mounted at /assets.
set(SALON_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(SALON_WEB_PACK ${CMAKE_BINARY_DIR}/pack)
set(SALON_WEB_PACK_STAMP ${CMAKE_BINARY_DIR}/pack.stamp)

find_program(PYFTSUBSET pyftsubset REQUIRED)
find_program(OPTIPNG optipng REQUIRED)
find_file(SALON_WEB_FONT NAMES Andika-Regular.ttf DejaVuSans.ttf
  PATHS ${PROJECT_SOURCE_DIR}/assets/fonts /usr/share/fonts/truetype/andika /usr/share/fonts/truetype/dejavu
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB salon_web_sounds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.wav)

add_custom_command(OUTPUT ${SALON_WEB_PACK_STAMP}
  COMMAND ${PROJECT_SOURCE_DIR}/web/pack-assets.sh ${SALON_ART_OUT} ${PROJECT_SOURCE_DIR}/assets/sounds
          ${SALON_WEB_FONT} ${SALON_WEB_PACK}
  COMMAND ${CMAKE_COMMAND} -E touch ${SALON_WEB_PACK_STAMP}
  DEPENDS ${salon_art_outputs} ${salon_web_sounds} ${SALON_WEB_FONT} ${PROJECT_SOURCE_DIR}/web/pack-assets.sh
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
  LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/shell.html;${PROJECT_SOURCE_DIR}/web/pre.js;${SALON_WEB_PACK_STAMP}")
target_link_options(salon_web PRIVATE
  --shell-file ${PROJECT_SOURCE_DIR}/web/shell.html
  --pre-js ${PROJECT_SOURCE_DIR}/web/pre.js
  "SHELL:--preload-file ${SALON_WEB_PACK}@/assets"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  # emcc's HTML minifier crashes on this toolchain.
  -sMINIFY_HTML=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${SALON_WEB_LIBRARY_FUNCS}
  "-sEXPORTED_RUNTIME_METHODS=[ccall,FS]")
