#!/usr/bin/env bash
# Builds the game's libraries for the browser from Debian's source packages, once, into
#   web/build_deps.sh PREFIX
# PREFIX/{include,lib,share}: SDL2 (with SDL2_test), FreeType, SDL2_ttf, Bullet, Box2D, SQLite,
# and the header-only glm and nlohmann-json copied from their Debian packages. The sources come
# through a private apt configuration, so the system's apt sources stay untouched; emscripten's
# own ports are not used, since they download. PREFIX/.done marks a finished build.
set -euo pipefail
prefix=${1:?usage: web/build_deps.sh PREFIX}
[ -e "$prefix/.done" ] && exit 0
work=$prefix.work
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
jobs=${QUIBBO_JOBS:-4}
export NODE_PATH=/usr/share/nodejs

echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
  >"$work/apt/sources/bookworm-src.list"
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
apt-get "${apt_private[@]}" update -q >"$work/apt.log" 2>&1
packages=(libsdl2 libsdl2-ttf freetype bullet box2d sqlite3)
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "${packages[@]}" >>apt.log 2>&1)
for p in "${packages[@]}"; do
  # Debian's patches applied, as in the desktop build's libraries.
  (cd "$work" && dpkg-source --no-check -x "$(ls "$p"_*.dsc | head -1)" "src-$p" >/dev/null)
done

cmake_web() {  # NAME SOURCE_DIR CMAKE_ARGS...
  local name=$1 src=$2
  shift 2
  echo "web deps: $name"
  emcmake cmake -S "$src" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1
  cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1
}

trap 'echo "web deps: failed; the logs are in $work" >&2' ERR
cmake_web sdl2 "$work/src-libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=ON -DSDL2_DISABLE_SDL2MAIN=ON
cmake_web freetype "$work/src-freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_web sdl2_ttf "$work/src-libsdl2-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
# SDL2_ttf writes its pkg-config file only when built shared; the platform finds it by that.
cat >"$prefix/lib/pkgconfig/SDL2_ttf.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL2_ttf
Description: TrueType fonts for SDL2, built for the browser
Version: 2.20.1
Requires: sdl2 freetype2
Libs: -L\${libdir} -lSDL2_ttf
Cflags: -I\${includedir}/SDL2
PC
cmake_web bullet "$work/src-bullet" -DBUILD_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_PYBULLET=OFF \
  -DINSTALL_LIBS=ON -DUSE_GLUT=OFF
cmake_web box2d "$work/src-box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF

# SQLite's amalgamation is made on the host (it needs tclsh), then compiled for the browser.
echo "web deps: sqlite3"
mkdir -p "$work/build-sqlite3"
(cd "$work/build-sqlite3" && "$work/src-sqlite3/configure" >"$work/sqlite3.log" 2>&1 \
  && make -j"$jobs" sqlite3.c >>"$work/sqlite3.log" 2>&1)
emcc -O2 -c "$work/build-sqlite3/sqlite3.c" -o "$work/build-sqlite3/sqlite3.o" \
  -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION >>"$work/sqlite3.log" 2>&1
mkdir -p "$prefix/include" "$prefix/lib"
emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite3/sqlite3.o"
cp "$work/build-sqlite3/sqlite3.h" "$work/build-sqlite3/sqlite3ext.h" "$prefix/include/"

# OpenAL Soft's headers (the browser's OpenAL is emscripten's, with the same functions) and
# the header-only libraries: the Debian packages' own headers and CMake files.
mkdir -p "$prefix/include/AL"
cp /usr/include/AL/*.h "$prefix/include/AL/"
cp -r /usr/include/glm /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/glm /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

rm -rf "$work"
touch "$prefix/.done"
echo "web deps: built in $prefix"
