#!/usr/bin/env bash
# Installs what is missing to build, bake, test and package on Debian 12; with --fuzz, to build the fuzz targets too;
# with --web, to build the browser build and test it in Chromium, whose libraries it then builds (web-libraries.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    # Building
    g++ cmake ninja-build ccache mold pkg-config clang-format
    # The app
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libwebp-dev libopusfile-dev libcurl4-openssl-dev ca-certificates nlohmann-json3-dev liblitehtml-dev zlib1g-dev
    # The bake
    librsvg2-dev libxml2-dev libyaml-cpp-dev libharfbuzz-dev fonts-lxgw-wenkai espeak-ng abcmidi fluidsynth fluidr3mono-gm-soundfont
    sox opus-tools
    # The tests
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev xvfb xauth xdotool
    # The Debian package: cpack picks out the programs with file, and dpkg-shlibdeps lists the libraries they need
    dpkg-dev file
)
# libFuzzer comes with clang's runtime.
if [[ ${1:-} == --fuzz ]]; then
    packages+=(clang libclang-rt-14-dev)
fi
# The browser's libraries are built from Debian's source packages, some of them with autotools.
if [[ ${1:-} == --web ]]; then
    packages+=(emscripten binaryen dpkg-dev autoconf automake libtool autotools-dev chromium)
fi
# Node.js from elsewhere brings its own npm, which Debian's would conflict with.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
# apt-get source needs Debian's source lists, which a system may lack.
update=$((${#missing[@]} > 0))
sources=/etc/apt/sources.list.d/lumo-life-sources.sources
if [[ ${1:-} == --web ]] && ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding Debian's source packages to apt: $sources"
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' 'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | "${as_root[@]}" tee "$sources" >/dev/null
    update=1
fi
((update)) && "${as_root[@]}" apt-get update -qq
if ((${#missing[@]})); then
    echo "Installing with apt: ${missing[*]}"
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ! node_modules/.package-lock.json -nt package-lock.json ]]; then
    echo "Installing with npm: the props in @iconify-json/noto, and playwright-core for the browser tests"
    npm ci --ignore-scripts --no-audit --no-fund
fi

if [[ ${1:-} == --web ]]; then
    scripts/web-libraries.sh >/dev/null
fi
