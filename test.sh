#!/usr/bin/env bash
# Installs what is missing, builds, bakes and runs all tests. Arguments go to CTest, as in: ./test.sh -R Pack
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset default --log-level=WARNING
cmake --build --preset default
ctest --preset default -j "$(nproc)" "$@"
