# The art catalogue: every picture is rasterised at build time into
# ${SALON_ART_OUT}/<name>.png (1x) and <name>@2x.png, so nothing draws SVG at run time
# (the browser build loads the same PNGs). Sources:
#   assets/art/<any folder>/<name>.svg  our own art; its width/height are its 1x pixels
#   assets/art/emoji.txt                "name codepoint [pixels]" -> a Twemoji SVG
# Adding a picture is one file or one line; names are unique across folders.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(SALON_ART_OUT ${CMAKE_BINARY_DIR}/assets/art)
set(SALON_TWEMOJI_DIR ${PROJECT_SOURCE_DIR}/node_modules/@twemoji/svg)
set(SALON_EMOJI_LIST ${PROJECT_SOURCE_DIR}/assets/art/emoji.txt)
set(SALON_EMOJI_PIXELS 128)  # 1x size of an emoji: 2.7 world units at 48 px per unit
file(MAKE_DIRECTORY ${SALON_ART_OUT})

set(salon_art_outputs)
set(salon_art_names)

# Queues one picture: `args1x` and `args2x` are rsvg-convert's sizing arguments.
macro(salon_picture name svg args1x args2x)
  if(NOT "${name}" MATCHES "^[A-Za-z0-9_.-]+$")
    message(WARNING "art: '${name}' (${svg}) is not a usable picture name; skipped")
  elseif("${name}" IN_LIST salon_art_names)
    message(WARNING "art: the picture name '${name}' is used twice; ${svg} skipped")
  else()
    list(APPEND salon_art_names ${name})
    set(_one ${SALON_ART_OUT}/${name}.png)
    set(_two ${SALON_ART_OUT}/${name}@2x.png)
    add_custom_command(OUTPUT ${_one} ${_two}
      COMMAND ${RSVG_CONVERT} ${args1x} -o ${_one} ${svg}
      COMMAND ${RSVG_CONVERT} ${args2x} -o ${_two} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND salon_art_outputs ${_one} ${_two})
  endif()
endmacro()

file(GLOB_RECURSE salon_svgs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg)
list(SORT salon_svgs)
foreach(svg IN LISTS salon_svgs)
  get_filename_component(name ${svg} NAME_WE)
  salon_picture(${name} ${svg} "--zoom=1" "--zoom=2")
endforeach()

if(EXISTS ${SALON_EMOJI_LIST})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SALON_EMOJI_LIST})
  file(STRINGS ${SALON_EMOJI_LIST} salon_emoji_lines)
  set(salon_emoji_missing 0)
  foreach(line IN LISTS salon_emoji_lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    list(GET fields 0 name)
    if(count LESS 2)
      message(WARNING "art: emoji.txt line '${line}' has no code point; skipped")
      continue()
    endif()
    list(GET fields 1 code)
    set(pixels ${SALON_EMOJI_PIXELS})
    if(count GREATER 2)
      list(GET fields 2 pixels)
    endif()
    set(svg ${SALON_TWEMOJI_DIR}/${code}.svg)
    if(NOT EXISTS ${svg})
      math(EXPR salon_emoji_missing "${salon_emoji_missing} + 1")
      continue()
    endif()
    math(EXPR pixels2 "${pixels} * 2")
    salon_picture(${name} ${svg} "--width=${pixels};--height=${pixels}" "--width=${pixels2};--height=${pixels2}")
  endforeach()
  if(salon_emoji_missing GREATER 0)
    message(WARNING "art: ${salon_emoji_missing} emoji pictures have no Twemoji source in ${SALON_TWEMOJI_DIR} "
                    "(run `npm ci` at the repository root, or scripts/bootstrap.sh deps); they draw as placeholders")
  endif()
endif()

# A picture whose source is gone leaves the build folder, so it is neither packed nor shown.
salon_remove_stale_outputs("${SALON_ART_OUT}/*.png" "${salon_art_outputs}")

add_custom_target(salon_art ALL DEPENDS ${salon_art_outputs})
