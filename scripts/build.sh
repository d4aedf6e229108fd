#!/usr/bin/env bash
# usage: scripts/build.sh [TARGET...]
# Configures and builds KIV into ./build (warnings are errors): the targets
# named, or everything, the tests included.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KIV_BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_WERROR=ON "${launcher[@]}"
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
