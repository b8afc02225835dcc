// A phone's back gesture goes back in the page's history, which would leave the game at
// once. So the page keeps one history entry of its own, pushed at the first tap (browsers
// skip entries pushed without one), and the gesture that comes back from it opens the
// exit dialog, as the back key does natively: its no keeps the entry again, its yes
// leaves the page through the entry the gesture was heading for.
var salonBackEntry = false;
// The gesture's dialog is open: a tap now answers it, and keeps no entry.
var salonBackAsked = false;

function salonKeepBackEntry() {
  if (salonBackEntry || salonBackAsked) return;
  history.pushState({ salon: 'back' }, '');
  salonBackEntry = true;
}

window.addEventListener('pointerdown', salonKeepBackEntry, true);
window.addEventListener('keydown', salonKeepBackEntry, true);
window.addEventListener('popstate', function () {
  if (!salonBackEntry) return;
  salonBackEntry = false;
  salonBackAsked = true;
  Module.ccall('salon_back', null, [], []);
});

Module.salonBackAnswered = function (leaving) {
  salonBackAsked = false;
  if (leaving) history.back();
  else salonKeepBackEntry();
};
