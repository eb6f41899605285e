#!/usr/bin/env bash
# Builds and runs every benchmark, printing its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Benchmarks make their own vaults; they never see the real data or settings folders.
BENCH_HOME=$(mktemp -d)
trap 'rm -rf "$BENCH_HOME"' EXIT
export XDG_DATA_HOME="$BENCH_HOME/data" XDG_CONFIG_HOME="$BENCH_HOME/config"
for b in build/bench/bench/*/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
