#!/usr/bin/env bash
# Formats every C++ source of the project with clang-format, or with --check only
# reports the files that differ from the house style and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ "${#files[@]}" -eq 0 ]; then
    exit 0
fi
if [ "$mode" = "--check" ]; then
    bad=()
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
            bad+=("$f")
        fi
    done
    if [ "${#bad[@]}" -ne 0 ]; then
        echo "Not in the house format (run bash scripts/format.sh):"
        printf '  %s\n' "${bad[@]}"
        exit 1
    fi
    echo "Format check: ${#files[@]} files in the house format."
else
    clang-format -i "${files[@]}"
fi
