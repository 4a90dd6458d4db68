#!/bin/sh
# Builds the web version: the game with Emscripten, the page around it and
# its packages from npm, in build-web/ (the page in build-web/site/).
# Serve it with web/servir.cjs, which sends the compressed copies the build
# leaves beside the files:
#   node web/servir.cjs build-web/site 8080
# and open http://127.0.0.1:8080/.  `ctest --test-dir build-web` tests it.
set -eu
cd "$(dirname "$0")/.."
for p in emcmake cmake node npm; do
  command -v "$p" >/dev/null 2>&1 || {
    echo "web/build.sh: $p is missing (apt-get install emscripten cmake npm, or a Node.js that includes npm)" >&2
    exit 1
  }
done
# Debian's Emscripten needs its acorn, which only Debian's own Node.js
# finds by itself.
if [ -d /usr/share/nodejs/acorn ]; then
  NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  export NODE_PATH
fi
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
cmake --build build-web -j"${JOBS:-4}"
echo "web/build.sh: the page is in build-web/site/ (node web/servir.cjs build-web/site 8080 serves it)"
