#!/usr/bin/env bash
# The browser build's tools and libraries. Installs Debian's Emscripten and Chromium when missing, and builds the
# libraries the game links (Bullet, SQLite, Dear ImGui, SDL2, stb_image_write) for WebAssembly from Debian's
# source packages, once, into a cache folder outside the clone keyed by their versions and by this script; a
# repeat run finds them there. The header-only libraries (nlohmann-json, CLI11, fmt) are Debian's own headers,
# linked into the same folder. Prints the folder on its last line, for CMake's SITEWORK_WEB_DEPS.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
cache=${SITEWORK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sitework-web}

# Two builds at once (two clones, or make -j) take turns: the second waits here, then finds the first's libraries
# done, instead of installing and building over them.
mkdir -p "$cache"
exec 9>"$cache/lock"
if ! flock -n 9; then
    echo "web-deps: another build is preparing $cache; waiting for it" >&2
    flock 9
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

apt_install() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "web-deps: installing ${missing[*]}" >&2
    $sudo apt-get install -y --no-install-recommends "${missing[@]}" >&2 \
        || { $sudo apt-get update >&2 && $sudo apt-get install -y --no-install-recommends "${missing[@]}" >&2; }
}

# apt-get source needs deb-src lines; they mirror the machine's own Debian sources.
ensure_deb_src() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    echo "web-deps: adding deb-src lines for Debian's source packages" >&2
    local list=/etc/apt/sources.list.d/sitework-deb-src
    if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
        cat /etc/apt/sources.list.d/*.sources | grep -v '^#' | sed 's/^Types: deb$/Types: deb-src/' \
            | $sudo tee "$list.sources" >/dev/null
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee "$list.list" >/dev/null
    fi
    $sudo apt-get update >&2
}

source_version() {
    dpkg-query -W -f='${source:Version}' "$1"
}

command -v node >/dev/null && command -v npm >/dev/null || apt_install nodejs npm
apt_install emscripten chromium dpkg-dev tcl libbullet-dev libsqlite3-dev libimgui-dev libsdl2-dev \
    nlohmann-json3-dev libcli11-dev libfmt-dev libstb-dev fonts-dejavu-core

declare -A packages=(
    [bullet]=$(source_version libbullet-dev)
    [sqlite3]=$(source_version libsqlite3-dev)
    [imgui]=$(source_version libimgui-dev)
    [libsdl2]=$(source_version libsdl2-dev)
)
key=$( (for p in "${!packages[@]}"; do echo "$p=${packages[$p]}"; done | sort
        source_version emscripten
        sha1sum "$0") | sha1sum | cut -c1-12)
prefix=$cache/$key
if [ -f "$prefix/done" ]; then
    echo "$prefix"
    exit 0
fi

ensure_deb_src
started=$(date +%s)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
cd "$work"
for p in "${!packages[@]}"; do
    echo "web-deps: fetching the source of $p ${packages[$p]}" >&2
    apt-get source -q "$p=${packages[$p]}" >&2
done
flags=(-O2)

# Bullet: its three unity files, in the single precision Debian builds it with.
bullet=$(echo bullet-*/src)
for unit in LinearMath BulletCollision BulletDynamics; do
    em++ "${flags[@]}" -I"$bullet" -c "$bullet/bt${unit}All.cpp" -o "$unit.o" &
done
wait
for unit in LinearMath BulletCollision BulletDynamics; do
    emar rcs "$prefix/lib/lib$unit.a" "$unit.o"
done
mkdir -p "$prefix/include/bullet"
(cd "$bullet" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)

# SQLite: the amalgamation made from its source (with the host's compiler and tcl), then compiled for the web.
# No WAL there: its shared-memory index needs a real mmap, and the page has one connection anyway.
(cd sqlite3-*/ && ./configure >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
emcc "${flags[@]}" -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -c sqlite3-*/sqlite3.c -o sqlite3.o
emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
cp sqlite3-*/sqlite3.h "$prefix/include/"

# Dear ImGui with its own stb copies; its SDL2 and OpenGL 3 backends are compiled by the game's build.
imgui=$(echo imgui-*/)
mkdir -p "$prefix/include/imgui/backends"
cp "$imgui"/*.h "$prefix/include/imgui/"
cp "$imgui"/backends/imgui_impl_sdl.* "$imgui"/backends/imgui_impl_opengl3* "$prefix/include/imgui/backends/"
for f in imgui imgui_draw imgui_tables imgui_widgets; do
    em++ "${flags[@]}" -I"$imgui" -c "$imgui/$f.cpp" -o "imgui_$f.o" &
done
wait
emar rcs "$prefix/lib/libimgui.a" imgui_*.o

# SDL2, with Emscripten's video and audio drivers.
emcmake cmake -S libsdl2-*/ -B sdl-build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF >&2
cmake --build sdl-build -j "$jobs" >&2
cmake --install sdl-build >&2

# stb_image_write, for screenshots, and stb_vorbis, for the sound clips, from Debian's headers.
printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' >stb.c
printf '#include <stb_vorbis.h>\n' >vorbis.c
emcc "${flags[@]}" -I/usr/include/stb -c stb.c -o stb.o
emcc "${flags[@]}" -I/usr/include/stb -c vorbis.c -o vorbis.o
emar rcs "$prefix/lib/libstb.a" stb.o vorbis.o
cp /usr/include/stb/stb_image_write.h /usr/include/stb/stb_vorbis.h "$prefix/include/"

# The header-only libraries, from Debian's packages (only their own folders, never /usr/include as a whole).
for dir in nlohmann fmt CLI; do
    ln -s "/usr/include/$dir" "$prefix/include/$dir"
done

touch "$prefix/done"
echo "web-deps: built in $(($(date +%s) - started)) s into $prefix" >&2
echo "$prefix"
