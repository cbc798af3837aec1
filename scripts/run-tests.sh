#!/usr/bin/env bash
# Fresh Debian 12 machine to green: installs what is missing, builds and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
