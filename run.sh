#!/usr/bin/env bash
# Installs what is missing, builds, bakes and opens the app.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset default --log-level=WARNING
cmake --build --preset default --target lumo pack
exec build/bin/lumo
