#!/usr/bin/env bash
# Names a browser build after what it holds: DIST/build.json gets the build's name (from
# the checksums of its files) and each file's SHA-256, which the service worker (sw.js)
# checks every file it keeps against, so a cache never holds files of two builds.
#   web/stamp-build.sh DIST
set -euo pipefail
cd "$1"
files=()
for f in *; do
    case $f in build.json|build.json.new|sw.js) continue ;; esac
    [ -f "$f" ] && files+=("$f")
done
sums=$(sha256sum -- "${files[@]}")
build=$(printf '%s\n' "$sums" | sha256sum | cut -c1-16)
{
    printf '{"build": "%s", "files": {' "$build"
    sep=
    while read -r sum name; do
        printf '%s\n  "%s": "%s"' "$sep" "$name" "$sum"
        sep=,
    done <<<"$sums"
    printf '\n}}\n'
} >build.json.new
mv build.json.new build.json
