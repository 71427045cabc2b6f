#!/usr/bin/env bash
# Lays out the browser build's page: the game, its content packed for the page, and the files around it.
#   site.sh GAME_BUILD CONTENT PLAYTEST OUT LIBRARIES   GAME_BUILD holds bin/nursery.js and bin/nursery.wasm; CONTENT
#   is the baked content; PLAYTEST is the desktop build's playtest, which finds what each scene opens; LIBRARIES is the
#   folder that libraries.sh built the libraries in, their source packages with them
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
game=$1 content=$2 playtest=$3 out=$4 libraries=$5
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# licences FOLDER: the terms of all that the page is made of, a text file each, and a page that lists them: the game's
# own, the libraries' from their source packages, emscripten's runtime's, and those of the fonts and instruments from
# the packages that the content took them from; then the full texts that those only point to.
licences() {
  local folder=$1 package file common rows=""
  mkdir -p "$folder"
  add() { # NAME TEXT WHAT_IT_COVERS
    [[ -f $2 ]] || { echo "no licence text for $1 (${2:-not found})" >&2; return 1; }
    cp "$2" "$folder/$1.txt"
    rows+="<tr><td><a href=\"$1.txt\">$1</a></td><td>$3</td></tr>"$'\n'
  }
  for file in "$source"/LICENSES/*.txt; do
    add "$(basename "$file" .txt)" "$file" "Little Nursery itself (which file each covers is in its source's .reuse/dep5)"
  done
  for package in zlib libpng1.6 libogg libvorbis freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-mixer \
    box2d fmtlib; do
    file=$(find "$libraries/apt/src" -maxdepth 3 -path "*/$package-[0-9]*/debian/copyright" | sort -V | tail -1)
    add "$package" "$file" "the library $package, built into nursery.wasm"
  done
  add emscripten /usr/share/doc/emscripten/copyright \
    "emscripten's runtime: its C and C++ libraries in nursery.wasm and its JavaScript in nursery.js"
  for package in fonts-comfortaa fonts-lohit-deva fonts-tlwg-loma-ttf fluidr3mono-gm-soundfont; do
    add "$package" "/usr/share/doc/$package/copyright" "$package, in the content's packages (*.data)"
  done
  for common in $(cat "$folder"/*.txt | grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]' | sort -u); do
    if [[ -f $common ]]; then add "$(basename "$common")" "$common" "the full text of a licence that the files above name"; fi
  done
  {
    printf '<!doctype html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>Little Nursery: licences</title>\n'
    printf '<style>body { font-family: sans-serif; margin: 2em; } td { padding: 0.2em 1em 0.2em 0; }</style>\n</head>\n'
    printf '<body>\n<h1>Little Nursery: licences</h1>\n'
    printf '<p>The page is made of the game and of these libraries, fonts and instrument samples, each under its own terms.</p>\n'
    printf '<table>\n%s</table>\n</body>\n</html>\n' "$rows"
  } >"$folder/index.html"
}

rm -rf "$out.new" && mkdir -p "$out.new"
cp "$game/bin/nursery.js" "$game/bin/nursery.wasm" "$out.new/"
cp "$source"/src/app/web/{index.html,page.js,packages.js,manifest.webmanifest} "$source/packaging/nursery.svg" \
  "$out.new/"
# The content in packages: the first before the game starts, the others after it, scene by scene.
python3 "$source/tools/web/packages.py" "$content" "$playtest" "$out.new"
licences "$out.new/licences"
files=$(cd "$out.new" && printf '"%s",' ./ index.html page.js packages.js manifest.webmanifest nursery.svg \
  packages.json ./*.data nursery.js nursery.wasm licences/*)
version=$(cd "$out.new" && find . -type f | sort | xargs cat | sha256sum | cut -c1-16)
sed -e "s|@VERSION@|nursery-$version|" -e "s|@FILES@|[${files%,}]|" "$source/src/app/web/service-worker.js" \
  >"$out.new/service-worker.js"
rm -rf "$out" && mv "$out.new" "$out"
