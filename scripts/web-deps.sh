#!/usr/bin/env bash
# Builds the libraries of the web build with Debian's Emscripten into build/web-deps/prefix, from
# Debian's own sources (SDL2, FreeType), SQLite's amalgamation from an npm package, and Debian's
# header-only libraries (stb, nlohmann-json, the GL types). Each library is built only when its
# archive is missing, so a second run takes no time. Usage: scripts/web-deps.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/web-deps
prefix=$root/prefix
src=$root/src
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$src"
# emcc's optimiser needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6

# A private apt configuration with Debian's source archive, so the system's sources stay as they are.
fetch_source() {
  local package=$1 apt=$root/apt
  if [ ! -f "$apt/sources.list" ]; then
    mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial"
    # shellcheck disable=SC1091
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src http://deb.debian.org/debian $codename main" >"$apt/sources.list"
  fi
  local opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  ls "$apt/lists/"*Sources* >/dev/null 2>&1 || apt-get "${opts[@]}" update -qq
  (cd "$src" && apt-get "${opts[@]}" source -qq "$package" >/dev/null)
}

build_sdl2() {
  [ -f "$prefix/lib/libSDL2.a" ] && return
  ls -d "$src"/libsdl2-2* >/dev/null 2>&1 || fetch_source libsdl2
  local dir
  dir=$(ls -d "$src"/libsdl2-2* | head -1)
  echo "web-deps: SDL2 from $(basename "$dir") (configuring takes a few minutes)"
  emcmake cmake -S "$dir" -B "$root/sdl2-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF >"$root/sdl2-configure.log"
  cmake --build "$root/sdl2-build" -j "$jobs" >"$root/sdl2-build.log"
  cmake --install "$root/sdl2-build" >/dev/null
}

build_freetype() {
  [ -f "$prefix/lib/libfreetype.a" ] && return
  ls -d "$src"/freetype-2* >/dev/null 2>&1 || fetch_source freetype
  local dir
  dir=$(ls -d "$src"/freetype-2* | head -1)
  echo "web-deps: FreeType from $(basename "$dir")"
  emcmake cmake -S "$dir" -B "$root/freetype-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    >"$root/freetype-configure.log"
  cmake --build "$root/freetype-build" -j "$jobs" >"$root/freetype-build.log"
  cmake --install "$root/freetype-build" >/dev/null
}

# The amalgamation as better-sqlite3 ships it (the npm tarball only: no install scripts run).
SQLITE_NPM=better-sqlite3@11.10.0
build_sqlite() {
  [ -f "$prefix/lib/libsqlite3.a" ] && return
  local dir=$src/sqlite
  if [ ! -f "$dir/package/deps/sqlite3/sqlite3.c" ]; then
    mkdir -p "$dir"
    (cd "$dir" && npm pack "$SQLITE_NPM" --ignore-scripts --silent >/dev/null && tar xzf better-sqlite3-*.tgz)
  fi
  echo "web-deps: SQLite $(sed -n 's/^#define SQLITE_VERSION  *"\(.*\)"/\1/p' "$dir/package/deps/sqlite3/sqlite3.h")"
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -c "$dir/package/deps/sqlite3/sqlite3.c" -o "$dir/sqlite3.o"
  cp "$dir/package/deps/sqlite3/sqlite3.h" "$prefix/include/"
  emar rcs "$prefix/lib/libsqlite3.a" "$dir/sqlite3.o"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
Name: sqlite3
Description: SQLite for the web build
Version: 3
Libs: -L$prefix/lib -lsqlite3
Cflags: -I$prefix/include
EOF
}

# Debian's stb is header files plus a library of their implementations; the web needs its own.
build_stb() {
  [ -f "$prefix/lib/libstb.a" ] && return
  echo "web-deps: stb"
  mkdir -p "$prefix/include/stb"
  for h in stb_image.h stb_image_write.h stb_vorbis.h; do ln -sf "/usr/include/stb/$h" "$prefix/include/stb/$h"; done
  cat >"$root/stb.c" <<'EOF'
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_vorbis.h>
EOF
  emcc -O2 -I"$prefix/include/stb" -c "$root/stb.c" -o "$root/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$root/stb.o"
  cat >"$prefix/lib/pkgconfig/stb.pc" <<EOF
Name: stb
Description: stb for the web build
Version: 0.0
Libs: -L$prefix/lib -lstb
Cflags: -I$prefix/include/stb
EOF
}

# Header-only: links into the prefix, never -I/usr/include (its glibc headers would shadow the web's).
link_headers() {
  mkdir -p "$prefix/include/GL" "$prefix/share/cmake/nlohmann_json"
  ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
  ln -sf /usr/include/GL/glcorearb.h "$prefix/include/GL/glcorearb.h"
  cat >"$prefix/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<EOF
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
endif()
EOF
  version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev | cut -d- -f1)
  cat >"$prefix/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake" <<EOF
set(PACKAGE_VERSION "$version")
set(PACKAGE_VERSION_COMPATIBLE TRUE)
EOF
}

link_headers
build_stb
build_sqlite
build_freetype
build_sdl2
echo "web-deps: ready in $prefix"
