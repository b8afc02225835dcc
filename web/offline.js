// The page's side of playing with no network (the service worker, sw.js, does the
// keeping): it registers the worker, tells it which size of art this screen uses, and,
// when art that was never kept cannot be fetched, says so kindly in the loading line.
// Module.salonOffline is 'ready' once this build can start here with no network.
(function () {
  var shown = false;
  function artMissing() {
    if (shown) return;
    shown = true;
    var line = document.getElementById('loading');
    window.Module.salonArtMissingLine =
      salonText('These pictures need the internet once. Please connect, then they stay here.');
    line.textContent = window.Module.salonArtMissingLine;
    line.hidden = false;
  }
  // A picture package that cannot be fetched fails in its script or its download.
  window.salonArtMissing = artMissing;
  window.addEventListener('error', function (event) {
    var what = String(event.message || '') + ' ' + String((event.target && event.target.src) || '');
    if (/art-[a-z]+-[12]x/.test(what)) artMissing();
  }, true);

  if (!('serviceWorker' in navigator) || !window.caches) return;
  // Registering also checks for a new worker, which may take long on a poor network; the
  // worker already running this page answers at once.
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('salon: no offline play in this browser (' + error + ')');
  });
  navigator.serviceWorker.ready.then(function (registration) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function (event) {
      window.Module.salonOffline = event.data.ready ? 'ready' : 'not kept';
      if (!event.data.ready) console.warn('salon: the game is not kept for playing offline (' + event.data.why + ')');
    };
    registration.active.postMessage({ type: 'salon-keep', artSize: window.Module.salonArtSize }, [channel.port2]);
  });
})();
