#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages, each once per version, into one prefix.
#   libraries.sh FOLDER   builds into FOLDER/prefix, downloading and unpacking the sources under FOLDER/apt
# Only what the game uses is built: no programs, tests or documents, no decoders the content does not need.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(realpath -m "$1")
prefix=$root/prefix
mkdir -p "$prefix/.built" "$prefix/include" "$prefix/lib/pkgconfig" "$root/work" "$root/logs"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

declare -A folder version
while read -r package packageVersion packageFolder; do
  folder[$package]=$packageFolder
  version[$package]=$packageVersion
done < <("$here/sources.sh" "$root/apt" zlib libpng1.6 libogg libvorbis freetype harfbuzz libsdl2 libsdl2-ttf \
  libsdl2-mixer box2d fmtlib)

jobs=${WEB_LIBRARY_JOBS:-$(nproc)}
compiler=$(emcc --version | sed -n 1p | grep -o '[0-9][0-9.]*' | head -1) # sed reads all, so emcc never writes into a closed pipe
cflags="-O2"
cxxflags="-O2 -fwasm-exceptions"

# cmake_build PACKAGE [CMAKE OPTION...]
cmake_build() {
  local package=$1 stamp
  stamp=$prefix/.built/$package-${version[$package]}-emscripten-$compiler
  [[ -f $stamp ]] && return 0
  local work=$root/work/$package log=$root/logs/$package.log
  rm -rf "$work"
  echo "Building $package ${version[$package]} for the browser"
  if ! {
    emcmake cmake -G Ninja -S "${folder[$package]}" -B "$work" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
      -DCMAKE_POLICY_DEFAULT_CMP0074=NEW -DCMAKE_CROSSCOMPILING_EMULATOR=node "${@:2}" &&
      cmake --build "$work" -j "$jobs" && cmake --install "$work"
  } >"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "Building $package failed; all it printed is in $log" >&2
    return 1
  fi
  touch "$stamp"
}

# c_build PACKAGE LIBRARY FILE...: a library of a few C files, for those whose own build cannot be configured for the
# browser: Debian's zlib leaves out the files that its CMake project lists for Windows, and libogg's checks of type
# sizes run a program, which this emscripten's CMake files cannot.
c_build() {
  local package=$1 library=$2 stamp source=${folder[$1]} work=$root/work/$1
  stamp=$prefix/.built/$package-${version[$package]}-emscripten-$compiler
  [[ -f $stamp ]] && return 0
  echo "Building $package ${version[$package]} for the browser"
  rm -rf "$work" && mkdir -p "$work" "$prefix/include" "$prefix/lib/pkgconfig"
  (
    cd "$work"
    for file in "${@:3}"; do
      emcc $cflags -I"$source/include" -DHAVE_UNISTD_H -c "$source/$file.c" -o "$(basename "$file").o" &
    done
    wait
    emar rcs "$prefix/lib/lib$library.a" ./*.o
  ) >"$root/logs/$package.log" 2>&1 || { tail -30 "$root/logs/$package.log" >&2; return 1; }
  touch "$stamp"
}

# describe NAME LIBRARY INCLUDE REQUIRES: a pkg-config file for a library whose build writes none for the browser.
describe() {
  mkdir -p "$prefix/lib/pkgconfig"
  printf 'prefix=%s\nName: %s\nDescription: %s\nVersion: 0\nRequires: %s\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include%s\n' \
    "$prefix" "$1" "$1" "$4" "$2" "$3" >"$prefix/lib/pkgconfig/$1.pc"
}

zlib_build() {
  cp "${folder[zlib]}"/zlib.h "${folder[zlib]}"/zconf.h "$prefix/include/"
  c_build zlib z adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil
}

ogg_build() {
  mkdir -p "$prefix/include/ogg"
  cp "${folder[libogg]}/include/ogg/ogg.h" "${folder[libogg]}/include/ogg/os_types.h" "$prefix/include/ogg/"
  sed -e 's/@INCLUDE_INTTYPES_H@/0/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/0/' \
    -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
    -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' "${folder[libogg]}/include/ogg/config_types.h.in" \
    >"$prefix/include/ogg/config_types.h"
  cp "$prefix/include/ogg/config_types.h" "${folder[libogg]}/include/ogg/"
  c_build libogg ogg src/bitwise src/framing
}

sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
# Independent libraries build side by side; each waits only for what it stands on.
wave() {
  local pids=() failed=0
  for step in "$@"; do
    eval "$step" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return $failed
}

wave zlib_build ogg_build \
  'cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF' \
  'cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF' \
  'cmake_build fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_OS=OFF'
# FreeType takes zlib from here, or it would bring a copy of its own into the link.
wave 'cmake_build freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON' \
  'cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"' \
  'cmake_build libvorbis'
wave 'cmake_build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF'
wave 'cmake_build libsdl2-ttf "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON' \
  'cmake_build libsdl2-mixer "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON'
# Header-only libraries come from their Debian packages as they are.
ln -sfn /usr/include/glm "$prefix/include/glm"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
# The game includes <libpng/png.h>, as Debian lays it out.
ln -sfn libpng16 "$prefix/include/libpng"
describe zlib z "" ""
describe ogg ogg "" ""
describe SDL2_ttf SDL2_ttf /SDL2 "sdl2 freetype2 harfbuzz"
describe SDL2_mixer SDL2_mixer /SDL2 "sdl2 vorbisfile"
echo "The browser build's libraries are in $prefix"
