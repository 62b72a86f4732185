#!/usr/bin/env bash
# Builds Quadview for playing (release) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quadview
exec build/release/app/quadview "$@"
