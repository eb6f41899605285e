#!/usr/bin/env bash
# Refreshes translations/kivo_*.ts from the texts the code marks for translation
# (tr, translate, QT_TRANSLATE_NOOP) in the window program's folders. New texts arrive
# unfinished; translate them in the .ts files (Linguist or an editor), then check with
#   lrelease translations/kivo_*.ts   (it must report 0 unfinished)
# kivo-cli, kivo-syncd, tests and benchmarks speak English only and are not scanned.
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=$(command -v lupdate-qt5 || command -v lupdate || true)
if [ -z "$LUPDATE" ] && [ -x /usr/lib/qt5/bin/lupdate ]; then
    LUPDATE=/usr/lib/qt5/bin/lupdate
fi
if [ -z "$LUPDATE" ]; then
    echo "lupdate not found (Debian package qttools5-dev-tools)" >&2
    exit 1
fi

FOLDERS=()
for d in access app cards clipboard codes crypto mainwindow net otp passwords resources settings ui vault; do
    [ -d "$d" ] && FOLDERS+=("$d")
done

# No source locations: line numbers would change the files with every edit of the code.
for lang in it fr es de; do
    "$LUPDATE" -silent -I . -locations none -no-obsolete -source-language en -target-language "$lang" \
        "${FOLDERS[@]}" -ts "translations/kivo_${lang}.ts"
done
