#!/usr/bin/env bash
# Lays out the browser build's page: the game, its content packed for the page, and the files around it.
#   site.sh GAME_BUILD CONTENT OUT   GAME_BUILD holds bin/nursery.js and bin/nursery.wasm; CONTENT is the baked content
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
game=$1 content=$2 out=$3
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
rm -rf "$out.new" && mkdir -p "$out.new"
cp "$game/bin/nursery.js" "$game/bin/nursery.wasm" "$out.new/"
cp "$source"/src/app/web/{index.html,page.js,manifest.webmanifest} "$source/packaging/nursery.svg" "$out.new/"
# The content, fonts and all, as one package that the page unpacks into /content before the game starts.
python3 /usr/share/emscripten/tools/file_packager.py "$out.new/content.data" --preload "$content@/content" \
  --js-output="$out.new/content.js" >/dev/null 2>&1
files=$(cd "$out.new" && printf '"%s",' ./ index.html page.js manifest.webmanifest nursery.svg content.js content.data \
  nursery.js nursery.wasm)
version=$(cd "$out.new" && cat ./* | sha256sum | cut -c1-16)
sed -e "s|@VERSION@|nursery-$version|" -e "s|@FILES@|[${files%,}]|" "$source/src/app/web/service-worker.js" \
  >"$out.new/service-worker.js"
rm -rf "$out" && mv "$out.new" "$out"
