#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages into one prefix, and prints its path.
# The prefix is kept under ~/.cache, named by the versions of the sources and by this script, so that only the first
# build on a machine pays for it.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=(zlib libogg opus opusfile libwebp freetype litehtml libsdl2 libsdl2-image libsdl2-ttf)

versions=$(for source in "${sources[@]}"; do
    apt-cache showsrc "$source" | awk -v s="$source" '/^Version:/ { print s, $2; exit }'
done)
[[ $(wc -l <<<"$versions") == "${#sources[@]}" ]] || {
    echo "apt knows no source package of some of: ${sources[*]}" >&2
    exit 1
}
# Raised whenever a library is built otherwise.
recipe=1
key=$( (echo "$versions"; emcc --version | head -n 1; echo "$recipe") | sha256sum | cut -c 1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumo-life
prefix=$cache/web-libraries-$key
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$prefix"/{include,lib/pkgconfig}
jobs=$(nproc)
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# emcc's own tools need Debian's acorn.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
flags="-O2 -pthread"
export CFLAGS=$flags CXXFLAGS=$flags LDFLAGS=-pthread

# Unpacks a source package into its own folder and enters it. Where the package's Debian part cannot be had, its
# upstream tarball is enough: none of the Debian patches matters to this build.
unpack() {
    mkdir -p "$work/$1"
    cd "$work/$1"
    apt-get source -qq "$1" >/dev/null 2>&1 || true
    if [[ -z $(find . -mindepth 1 -maxdepth 1 -type d) ]]; then
        local upstream
        upstream=$(find . -maxdepth 1 -name '*.orig.tar.*' ! -name '*.asc' | head -n 1)
        [[ -n $upstream ]] || { echo "cannot fetch the source package $1" >&2; exit 1; }
        tar xf "$upstream"
    fi
    cd "$(find . -mindepth 1 -maxdepth 1 -type d | head -n 1)"
}

autotools() {
    # The sources' own copies of these predate the browser as a host.
    cp /usr/share/misc/config.sub /usr/share/misc/config.guess .
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static "$@" \
        >configure.log 2>&1 || { tail -n 40 configure.log config.log >&2; exit 1; }
    emmake make -j"$jobs" >make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
    emmake make install >/dev/null
}

with_cmake() {
    emcmake cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
        >configure.log 2>&1 || { tail -n 40 configure.log >&2; exit 1; }
    cmake --build build -j"$jobs" >make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
    cmake --install build >/dev/null
}

build() {
    local source=$1
    [[ -f $prefix/.built-$source ]] && return
    echo "building $source for the browser" >&2
    (
        unpack "$source"
        case $source in
            zlib)
                emconfigure ./configure --static --prefix="$prefix" >configure.log 2>&1
                emmake make -j"$jobs" libz.a >make.log 2>&1
                emmake make install >/dev/null ;;
            libogg) autotools ;;
            opus)
                autotools --disable-doc --disable-extra-programs --disable-intrinsics --disable-rtcd \
                    --disable-stack-protector --disable-asm ;;
            opusfile) autotools --disable-http --disable-examples --disable-doc ;;
            libwebp)
                with_cmake -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
                    -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
                    -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF \
                    -DWEBP_ENABLE_SIMD=OFF -DWEBP_USE_THREAD=OFF ;;
            freetype)
                with_cmake -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
                    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON ;;
            # With the copy of gumbo that its source holds.
            litehtml) with_cmake -DBUILD_TESTING=OFF -DEXTERNAL_GUMBO=OFF ;;
            libsdl2)
                with_cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON ;;
            libsdl2-image)
                with_cmake -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
                    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_AVIF=OFF \
                    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF \
                    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
                    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
                    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF ;;
            libsdl2-ttf)
                with_cmake -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF ;;
        esac
    ) || exit 1
    touch "$prefix/.built-$source"
}

# SDL takes longest, and needs none of the others.
build libsdl2 &
sdl=$!
for source in zlib libogg opus opusfile libwebp freetype litehtml; do build "$source"; done
wait "$sdl"
build libsdl2-image
build libsdl2-ttf
# Header-only libraries come from Debian's own packages.
cp -r /usr/include/glm /usr/include/nlohmann "$prefix/include/"
echo "$versions" >"$prefix/.complete"
echo "$prefix"
