#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, SDL2_image, SDL2_mixer, freetype,
# SDL2_ttf, Box2D) with Debian's emscripten from Debian's own source packages, into a
# prefix outside the clone that is built once per set of versions and reused after.
# The header-only libraries (nlohmann-json, CLI11) are copied from Debian's -dev packages.
#
#   web/build-libs.sh            prints the prefix, building it first when needed
#   web/build-libs.sh --refresh  looks for newer Debian versions before reusing
#
# SALON_WEB_PREFIX chooses where the prefixes live (default: sparkle-salon/web-prefix in
# $XDG_CACHE_HOME, else ~/.cache).
# Sources come only from the Debian archive that the system's apt sources name, read
# through a private APT_CONFIG: the system's own apt sources are never changed.
set -euo pipefail

CACHE_HOME=${XDG_CACHE_HOME:-${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}/.cache}
ROOT=${SALON_WEB_PREFIX:-$CACHE_HOME/sparkle-salon/web-prefix}
WORK=$ROOT/.work
SCRIPT=$(readlink -f "${BASH_SOURCE[0]}")
SOURCE_PACKAGES=(libsdl2 libsdl2-image libsdl2-mixer freetype libsdl2-ttf box2d)

say() { echo "build-libs: $*" >&2; }
die() { say "$*"; exit 1; }

command -v emcc >/dev/null || die "emcc not found (apt-get install emscripten, or scripts/bootstrap.sh web)"
command -v dpkg-source >/dev/null || die "dpkg-source not found (apt-get install dpkg-dev)"
# Node here may not be Debian's, so emscripten's JavaScript tools must be told where
# Debian keeps their modules (acorn, used from -O1 on).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# A prefix is only as good as the recipe that made it: the recipe is the building part
# of this script and the compiler, so changing either builds anew.
RECIPE=$( { sed -n '/^# --- Building/,$p' "$SCRIPT"; emcc --version | sed -n 1p; } | sha256sum | cut -c1-12)

# One builder at a time (two test runs may ask at once); the others wait and reuse.
mkdir -p "$ROOT"
exec 9>"$ROOT/.lock"
flock 9

if [ "${1:-}" != "--refresh" ] && [ -f "$ROOT/current" ]; then
    prefix=$ROOT/$(cat "$ROOT/current")
    if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$RECIPE" ]; then
        echo "$prefix"
        exit 0
    fi
fi

# --- The private apt view: deb-src twins of the system's Debian archive entries ------
APT_DIR=$WORK/apt
mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/sources.list.d"

# Prints one "deb-src [signed-by=K] URI SUITE COMPONENTS" line per enabled Debian
# archive entry (URIs ending in /debian or /debian-security) of the system's sources.
debian_source_lines() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && enabled != "no")
                    for (u in uris) if (uris[u] ~ /\/debian(-security)?\/?$/) {
                        opt = (signed != "" && signed !~ / /) ? "[signed-by=" signed "] " : ""
                        n = split(suites, suite, /[ \t]+/)
                        for (i = 1; i <= n; i++) print "deb-src " opt uris[u] " " suite[i] " " comps
                    }
                types = ""; suites = ""; comps = ""; signed = ""; enabled = ""; split("", uris)
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[^ \t]/ {
                key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^[ \t]+/, ""); value = $0
                if (key == "types") types = value
                else if (key == "uris") split(value, uris, /[ \t]+/)
                else if (key == "suites") suites = value
                else if (key == "components") comps = value
                else if (key == "signed-by") signed = value
                else if (key == "enabled") enabled = tolower(value)
            }
            END { flush() }
        ' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" { $1 = "deb-src"; for (i = 2; i <= NF; i++) if ($i !~ /^\[/) break;
                           if ($i ~ /\/debian(-security)?\/?$/) print }' "$f"
    done
}

debian_source_lines | sort -u >"$APT_DIR/sources.list"
[ -s "$APT_DIR/sources.list" ] || die "no Debian archive entry in the system's apt sources"

# The private folders are not the _apt user's to write, so apt downloads as the caller
# (as `apt-get source` always does); signatures and checksums are checked all the same.
cat >"$APT_DIR/apt.conf" <<EOF
Dir::Etc::SourceList "$APT_DIR/sources.list";
Dir::Etc::SourceParts "$APT_DIR/sources.list.d";
Dir::State::Lists "$APT_DIR/lists";
Dir::Cache "$APT_DIR/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Sandbox::User "root";
EOF
export APT_CONFIG=$APT_DIR/apt.conf

say "reading Debian's source index"
apt-get update -qq >&2 || die "apt-get update failed for $APT_DIR/sources.list"

# --- Sources ------------------------------------------------------------------------
SRC=$WORK/src
rm -rf "$SRC"
mkdir -p "$SRC"
declare -A VERSION DIR
for pkg in "${SOURCE_PACKAGES[@]}"; do
    say "fetching the source of $pkg"
    # The newest version may be a security update whose files the mirror lacks; the
    # release's own version is the fallback.
    (cd "$SRC" && apt-get source -qq "$pkg" >&2) ||
        (cd "$SRC" && rm -rf "$pkg"_* "$pkg"-[0-9]* && apt-get source -qq "$pkg/bookworm" >&2) ||
        die "cannot fetch the source of $pkg"
    VERSION[$pkg]=$(sed -n 's/^Version: //p' "$SRC"/"$pkg"_*.dsc | head -1)
    # dpkg-source unpacks into <package>-<upstream version>.
    v=${VERSION[$pkg]#*:}
    DIR[$pkg]=$SRC/$pkg-${v%-*}
    [ -d "${DIR[$pkg]}" ] || die "the source of $pkg did not unpack into ${DIR[$pkg]}"
done
# Upstream versions name the prefix; a key of the full Debian versions (a security
# update changes only the revision) and the recipe ends the name.
upstream() { local v=${VERSION[$1]#*:}; v=${v%-*}; echo "${v%%+*}"; }
KEY=$( { for pkg in "${SOURCE_PACKAGES[@]}"; do echo "$pkg ${VERSION[$pkg]}"; done; echo "$RECIPE"; } |
    sha256sum | cut -c1-12)
NAME="sdl2-$(upstream libsdl2)_image-$(upstream libsdl2-image)_mixer-$(upstream libsdl2-mixer)"
NAME+="_ttf-$(upstream libsdl2-ttf)_freetype-$(upstream freetype)_box2d-$(upstream box2d)_$KEY"
PREFIX=$ROOT/$NAME

if [ -f "$PREFIX/.complete" ] && [ "$(cat "$PREFIX/.complete")" = "$RECIPE" ]; then
    echo "$NAME" >"$ROOT/current"
    rm -rf "$SRC"
    echo "$PREFIX"
    exit 0
fi

# --- Building -----------------------------------------------------------------------
rm -rf "$PREFIX"
mkdir -p "$PREFIX"
LOGS=$WORK/logs
mkdir -p "$LOGS"

# One library: configure with emcmake, build, install into the prefix. Output goes to a
# log that is shown when the step fails.
build_one() {
    local pkg=$1
    shift
    local src=${DIR[$pkg]} build=$WORK/build/$pkg log=$LOGS/$pkg.log
    rm -rf "$build"
    say "building $pkg ${VERSION[$pkg]}"
    if ! {
        emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF \
            -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" "$@" &&
            cmake --build "$build" && cmake --install "$build"
    } >"$log" 2>&1; then
        tail -40 "$log" >&2
        die "$pkg failed; the whole log is $log"
    fi
}

# SDL2's configure runs hundreds of feature checks one at a time: the libraries that do
# not need it build meanwhile.
build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_PTHREADS=OFF -DSDL_TEST=OFF &
sdl_job=$!
build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_one box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
wait "$sdl_job" || die "SDL2 failed"

# Only what the game loads: PNG pictures (through stb_image) and WAV sounds.
build_one libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON &
image_job=$!
build_one libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OGG=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON &
mixer_job=$!
build_one libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
wait "$image_job" || die "SDL2_image failed"
wait "$mixer_job" || die "SDL2_mixer failed"

# Header-only libraries: the very headers the native build uses.
cp -r /usr/include/nlohmann /usr/include/CLI "$PREFIX/include/"

{
    for pkg in "${SOURCE_PACKAGES[@]}"; do echo "$pkg ${VERSION[$pkg]}"; done
    dpkg-query -W -f='${Package} ${Version}\n' nlohmann-json3-dev libcli11-dev emscripten
} >"$PREFIX/VERSIONS"
echo "$RECIPE" >"$PREFIX/.complete"
echo "$NAME" >"$ROOT/current"
rm -rf "$SRC" "$WORK/build"
say "built $PREFIX"
echo "$PREFIX"
