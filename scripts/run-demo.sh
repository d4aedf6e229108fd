#!/usr/bin/env bash
# Sets up what is missing, builds the program (not the tests) and runs the
# demo (scripts/demo.sh): with a display KIV opens on the demo hospital,
# without one it prints and exports a demo CF4 and says how to open the windows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh kiv
exec scripts/demo.sh build/kiv "$@"
