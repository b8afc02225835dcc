#!/usr/bin/env bash
# Sets up Sparkle Salon on a fresh Debian 12 machine and runs it.
#   scripts/bootstrap.sh deps    install every Debian package the project needs
#   scripts/bootstrap.sh build   deps, then configure and build (release)
#   scripts/bootstrap.sh run     build, then play (a window, or the headless demo without a display)
#   scripts/bootstrap.sh test    build, then the whole suite; then asan, tsan and fuzz below
#   scripts/bootstrap.sh asan    deps, then build and test under AddressSanitizer + UBSan
#   scripts/bootstrap.sh tsan    deps, then the ad network's threading tests under ThreadSanitizer
#   scripts/bootstrap.sh fuzz    deps, then a short libFuzzer run of each reader (clang)
#   scripts/bootstrap.sh web     deps, then build the browser build into build/web/dist
#   scripts/bootstrap.sh assets  deps and the sound tools, then remake the committed sounds
set -euo pipefail
cd "$(dirname "$0")/.."

# The one list of everything the project needs from Debian.
PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config git python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  librsvg2-bin fonts-sil-andika fonts-dejavu-core
  sox libebur128-dev gettext
  libgl1-mesa-dri libegl1 libgles2 mesa-utils xvfb xauth
  emscripten dpkg-dev fonttools optipng pngquant chromium
  valgrind
)

# Only for remaking the committed sounds (assets/sounds/make_sounds.sh): the voice, the
# synthesiser and its SoundFont. The game's build and the suite need none of them.
ASSET_PACKAGES=(festival festvox-us-slt-hts fluidsynth fluid-soundfont-gm)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

deps() {
  install_missing "${PACKAGES[@]}"
  node_deps
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "bootstrap: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# The Twemoji SVGs the art build rasterises come from npm (package.json, package-lock.json).
node_deps() {
  if ! command -v npm >/dev/null; then
    echo "bootstrap: installing nodejs and npm"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends nodejs npm
  fi
  if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
  fi
}

build() {
  local preset=${1:-release}
  cmake --preset "$preset" >/dev/null
  cmake --build "build/$preset" -j "$(nproc)"
}

# The suite again under ASan+UBSan; the browser test runs no sanitised code.
asan_suite() { build asan; ctest --preset asan -j "$(nproc)" -LE web; }
tsan_ads() {
  cmake --preset tsan >/dev/null
  cmake --build build/tsan -j "$(nproc)" --target test_game
  build/tsan/tests/test_game --gtest_filter='Ads*'
}
fuzz_short() { build fuzz; ctest --preset fuzz -j "$(nproc)"; }

case "${1:-build}" in
  deps) deps ;;
  build) deps; build release ;;
  run) deps; build release; shift; exec build/release/salon "$@" ;;
  test) deps; build release; ctest --preset release -j "$(nproc)"; asan_suite; tsan_ads; fuzz_short ;;
  asan) deps; asan_suite ;;
  tsan) deps; tsan_ads ;;
  fuzz) deps; fuzz_short ;;
  web) deps; web/build.sh ;;
  assets) deps; install_missing "${ASSET_PACKAGES[@]}"; assets/sounds/make_sounds.sh ;;
  *) echo "usage: $0 deps|build|run|test|asan|tsan|fuzz|web|assets" >&2; exit 2 ;;
esac
