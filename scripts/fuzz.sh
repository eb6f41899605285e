#!/usr/bin/env bash
# Builds the fuzz targets with clang as libFuzzer executables (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for a while over its seed corpus.
#   bash scripts/fuzz.sh [seconds per target, default 60] [target names, default all]
# New inputs go to build/fuzz/corpus/<name>, crashes to build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_PER_TARGET=${1:-60}
shift || true

PACKAGES=(clang libclang-rt-14-dev)
missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        SUDO="sudo"
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
bash scripts/deps.sh

BUILD=build/fuzz
# The libraries get coverage and sanitizers too; only the targets link the fuzzer's main.
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVO_FUZZ=ON \
    -DKIVO_BUILD_TESTS=ON -DKIVO_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

if [ $# -gt 0 ]; then
    TARGETS=("$@")
else
    TARGETS=()
    for src in tests/fuzz/fuzz_*.cpp; do
        name=$(basename "$src" .cpp)
        name=${name#fuzz_}
        if [ "$name" != common ]; then
            TARGETS+=("$name")
        fi
    done
fi

cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$BUILD/artifacts"
failed=()
for name in "${TARGETS[@]}"; do
    work="$BUILD/corpus/$name"
    mkdir -p "$work"
    echo "== fuzz_$name for ${SECONDS_PER_TARGET}s"
    if ! "$BUILD/tests/fuzz/fuzz_$name" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$name-" \
        "$work" "tests/fuzz/corpus/$name"; then
        failed+=("$name")
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "Fuzz targets that failed: ${failed[*]} (inputs in $BUILD/artifacts/)"
    exit 1
fi
echo "All fuzz targets ran ${SECONDS_PER_TARGET}s without a failure."
