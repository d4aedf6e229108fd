#!/usr/bin/env bash
# Sets up everything, builds, creates the demo hospital if it is absent, writes
# config.txt for it and starts KIV. Needs a display (see README for xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
[ -f demo.db ] || build/kiv --create-demo demo.db
[ -f config.txt ] || printf 'kind:sqlite\ndb:%s\n' "$PWD/demo.db" > config.txt
exec build/kiv "$@"
