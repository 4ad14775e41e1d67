#!/usr/bin/env bash
# Includes point one way: engine <- core <- book <- picturebook, topics <- app.
set -uo pipefail
cd "$(dirname "$0")/../src"

status=0
forbid() {
    local what=$1
    shift
    grep -rnsE "^\s*#\s*include\s*[\"<]($what)" "$@" | grep . && status=1
}

forbid 'core/|book/|picturebook/|topics/|app/' engine
forbid 'book/|picturebook/|topics/|app/' core
forbid 'picturebook/|topics/|app/' book
forbid 'topics/|app/' picturebook
forbid 'picturebook/|app/' topics
forbid '\.\./' .
forbid 'SDL|GLES|EGL|curl/|engine/platform/(GlWindow|Surface)' . --exclude-dir=platform

((status == 0)) || echo "These includes point the wrong way." >&2
exit $status
