#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs the tests, which need no display.
# Arguments go to ctest, as in: ./test.sh -R TextEditor
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh tests
if [[ ! -f build/build.ninja ]] || ! grep -qx 'QUIBRA_DEVELOPER:BOOL=ON' build/CMakeCache.txt; then
    cmake --preset dev
fi
cmake --build --preset dev
ctest --preset dev --parallel "$(getconf _NPROCESSORS_ONLN)" "$@"
