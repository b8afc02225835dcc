// SDL sizes the canvas's pixels by this ratio to CSS pixels. The page answers it
// (Module.salonPixelRatio in web/shell.html), capping the screen's own ratio so a
// phone's dense screen does not cost frames the picture does not need.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    if (Module['salonPixelRatio']) return Module['salonPixelRatio']();
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
  },
});
