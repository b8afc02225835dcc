# The sound catalogue: every committed assets/sounds/<name>.wav is encoded at build time
# into ${SALON_SOUNDS_OUT}/<name>.ogg (Ogg Vorbis, a quarter of the WAV's size or less;
# SDL2_mixer plays it natively and in the browser). A new WAV needs no edit here.
find_program(SALON_SOX sox REQUIRED)

set(SALON_SOUNDS_OUT ${CMAKE_BINARY_DIR}/assets/sounds)
# Vorbis quality 3: our clips are short, bright effects
# and two mono music loops (about 35 kb/s); below this the hiss of the water and the dryer
# starts to ring.
set(SALON_SOUND_QUALITY 3)
# Every clip at 22050 Hz, half the device's 44100: SDL2_mixer converts an Ogg clip at a
# ratio like 16000 -> 44100 a few hundred samples short (the music loop lost 33 ms), and
# at exactly 2 it keeps every sample.
set(SALON_SOUND_RATE 22050)
file(MAKE_DIRECTORY ${SALON_SOUNDS_OUT})

file(GLOB salon_sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.wav)
list(SORT salon_sound_sources)
set(salon_sound_outputs)
foreach(wav IN LISTS salon_sound_sources)
  get_filename_component(name ${wav} NAME_WE)
  set(ogg ${SALON_SOUNDS_OUT}/${name}.ogg)
  # Written beside and renamed, so a stopped build never leaves half a clip.
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${SALON_SOX} ${wav} -r ${SALON_SOUND_RATE} -C ${SALON_SOUND_QUALITY} ${ogg}.part.ogg
    COMMAND ${CMAKE_COMMAND} -E rename ${ogg}.part.ogg ${ogg}
    DEPENDS ${wav} VERBATIM)
  list(APPEND salon_sound_outputs ${ogg})
endforeach()

# A clip whose WAV is gone leaves the build folder, so only committed sounds play and are tested.
salon_remove_stale_outputs("${SALON_SOUNDS_OUT}/*.ogg" "${salon_sound_outputs}")

add_custom_target(salon_sounds ALL DEPENDS ${salon_sound_outputs})
