#!/usr/bin/env bash
# Lays out the browser build's page: the game, its content packed for the page, and the files around it.
#   site.sh GAME_BUILD CONTENT PLAYTEST OUT   GAME_BUILD holds bin/nursery.js and bin/nursery.wasm; CONTENT is the
#                                             baked content, and PLAYTEST the desktop build's playtest that finds
#                                             what each scene opens
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
game=$1 content=$2 playtest=$3 out=$4
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
rm -rf "$out.new" && mkdir -p "$out.new"
cp "$game/bin/nursery.js" "$game/bin/nursery.wasm" "$out.new/"
cp "$source"/src/app/web/{index.html,page.js,packages.js,manifest.webmanifest} "$source/packaging/nursery.svg" \
  "$out.new/"
# The content in packages: the first before the game starts, the others after it, scene by scene.
python3 "$source/tools/web/packages.py" "$content" "$playtest" "$out.new"
files=$(cd "$out.new" && printf '"%s",' ./ index.html page.js packages.js manifest.webmanifest nursery.svg \
  packages.json ./*.data nursery.js nursery.wasm)
version=$(cd "$out.new" && cat ./* | sha256sum | cut -c1-16)
sed -e "s|@VERSION@|nursery-$version|" -e "s|@FILES@|[${files%,}]|" "$source/src/app/web/service-worker.js" \
  >"$out.new/service-worker.js"
rm -rf "$out" && mv "$out.new" "$out"
