#!/usr/bin/env bash
# Builds KIVO (installing missing Debian packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target kivo
exec build/release/app/kivo "$@"
