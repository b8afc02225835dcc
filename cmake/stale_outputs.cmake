# Removes the files matching `pattern` that are not among `outputs`: a built file whose
# source is gone leaves with it (sources are globbed at configure time, so this runs at
# each configure), and an old build folder holds only what the sources make.
function(salon_remove_stale_outputs pattern outputs)
  file(GLOB built ${pattern})
  if(built AND outputs)
    list(REMOVE_ITEM built ${outputs})
  endif()
  if(built)
    file(REMOVE ${built})
  endif()
endfunction()
