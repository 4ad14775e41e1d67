#!/usr/bin/env bash
# Installs what is missing, builds, bakes and opens the app; with --web, builds the browser build and serves it on
# 127.0.0.1 (port 8080, or LUMO_WEB_PORT) for a browser of this machine.
set -euo pipefail
cd "$(dirname "$0")"

if [[ ${1:-} == --web ]]; then
    scripts/setup.sh --web
    emcmake cmake --preset web --log-level=WARNING >/dev/null
    cmake --build --preset web
    exec node tools/web/serve.mjs build-web/bin/site "${LUMO_WEB_PORT:-8080}"
fi

scripts/setup.sh
cmake --preset default --log-level=WARNING
cmake --build --preset default --target lumo pack
exec build/bin/lumo
