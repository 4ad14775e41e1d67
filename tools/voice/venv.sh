# Sourced by the voice tools: makes the venv beside them from requirements.txt the first time, and again when it
# changes.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ ! $here/.venv/done -nt $here/requirements.txt ]]; then
    python3 -m venv "$here/.venv"
    "$here/.venv/bin/pip" install --quiet -r "$here/requirements.txt"
    touch "$here/.venv/done"
fi
