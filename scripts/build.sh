#!/usr/bin/env bash
# Configures and builds KIV into ./build (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${KIV_BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_WERROR=ON "${launcher[@]}"
cmake --build "$dir" -j"$(nproc)"
