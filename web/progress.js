// Runs inside the game's module, before the game. The start-up line counts every byte
// still to come: the data packages report their own progress, but the program, most of
// the bytes, arrives apart from them. So the program is fetched here, counted as it
// arrives (and compiled as it streams), and the line's numbers are the sum of both.
(function () {
  var show = Module.setStatus;
  if (!show || typeof ReadableStream !== 'function' || typeof Response !== 'function') return;
  var data = { loaded: 0, total: 0 };
  var program = { loaded: 0, total: 0 };
  var started = false;  // later packages (the level art) report their own bytes alone
  function report() {
    // Until the program's size is known there is no share to show, only that it loads.
    if (!program.total) return show('Downloading...');
    show('Downloading... (' + (data.loaded + Math.min(program.loaded, program.total)) + '/' +
         (data.total + program.total) + ')');
  }
  Module.setStatus = function (text) {
    var m = text && text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
    if (!m || started) return show(text);
    data.loaded = +m[1];
    data.total = +m[2];
    report();
  };
  Module.instantiateWasm = function (imports, receive) {
    fetch(wasmBinaryFile, { credentials: 'same-origin' })
      .then(function (response) {
        if (!response.ok) throw new Error('the program cannot be fetched (' + response.status + ')');
        program.total = +response.headers.get('Content-Length') || 0;
        var reader = response.body.getReader();
        var counted = new ReadableStream({
          pull: function (controller) {
            return reader.read().then(function (part) {
              if (part.done) return controller.close();
              program.loaded += part.value.length;
              report();
              controller.enqueue(part.value);
            });
          },
        });
        var streamed = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
        return WebAssembly.instantiateStreaming(streamed, imports);
      })
      .then(function (result) {
        started = true;
        receive(result.instance, result.module);
      })
      .catch(function (error) {
        abort('the program cannot start: ' + error);
      });
    return {};
  };
})();
