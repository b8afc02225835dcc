#!/usr/bin/env bash
# Builds the game for the browser into build/web/dist (index.html, index.js, index.wasm
# and index.data): the library prefix first (web/build-libs.sh, reused once built), then
# the same sources as the native game with Debian's emscripten.
#   web/build.sh
# Serve it with: python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web/dist
set -euo pipefail
cd "$(dirname "$0")/.."

# One build of build/web at a time (two test runs may ask at once).
mkdir -p build/web
exec 9>build/web/.build.lock
flock 9

prefix=$(web/build-libs.sh)
# Node here may not be Debian's, so emscripten's JavaScript tools must be told where
# Debian keeps their modules (acorn, used from -O1 on).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Exceptions must be on at compile and link time alike, or a throw is never caught.
# Debian's emscripten has coroutines only in <experimental/coroutine>, which it flags
# as deprecated; the compatibility header is where that is decided.
# Our code is built for size (-Os): a frame of game logic is a tenth of a millisecond, the
# time goes to drawing (the libraries keep their own flags), and -Os takes about 100 KB
# off the gzipped program, which keeps the whole download inside its budget.
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" \
    -DSALON_TESTS=OFF -DSALON_BENCH=OFF -DSALON_WEB_PREFIX="$prefix" \
    -DCMAKE_CXX_FLAGS="-fexceptions -Wno-deprecated-experimental-coroutine" >/dev/null
cmake --build build/web
echo "web: built build/web/dist (serve: python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web/dist)" >&2
