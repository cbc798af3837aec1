#!/usr/bin/env bash
# Fresh Debian 12 machine to a running planner: installs what is missing,
# builds, and starts the window (or, without a display, plans an example
# dive with brennic-cli). Extra arguments go to brennic-cli.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target brennic brennic-cli

if [ $# -gt 0 ]; then
  exec build/release/src/cli/brennic-cli "$@"
elif [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/src/ui/brennic
else
  echo "No display: planning 150 ft for 20 min on 18/35 with 50 and 100 (brennic-cli)."
  exec build/release/src/cli/brennic-cli --defaults --level "150, 20, 18/35" --deco 50 --deco 100 --report
fi
