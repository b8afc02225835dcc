# The texts' catalogues: every assets/locale/<code>.po (gettext's format, which translators
# use) is compiled at build time by msgfmt into ${SALON_LOCALE_OUT}/<code>.mo, which the
# game reads natively and in the browser (a page has no gettext of its own). English is
# the game's own text; en.po lists every text, as the template of the others.
find_program(SALON_MSGFMT msgfmt REQUIRED)

set(SALON_LOCALE_OUT ${CMAKE_BINARY_DIR}/assets/locale)
file(MAKE_DIRECTORY ${SALON_LOCALE_OUT})

file(GLOB salon_po_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/locale/*.po)
list(SORT salon_po_sources)
set(salon_locale_outputs)
foreach(po IN LISTS salon_po_sources)
  get_filename_component(code ${po} NAME_WE)
  set(mo ${SALON_LOCALE_OUT}/${code}.mo)
  # --check-format: a translation whose blanks ("%s") differ from the English text fails the build.
  add_custom_command(OUTPUT ${mo}
    COMMAND ${SALON_MSGFMT} --check-format -o ${mo} ${po}
    DEPENDS ${po} VERBATIM)
  list(APPEND salon_locale_outputs ${mo})
endforeach()

add_custom_target(salon_texts ALL DEPENDS ${salon_locale_outputs})
