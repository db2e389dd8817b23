#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues in translations/ up to date with the texts the code
# marks for translation: new texts come in unfinished, texts no longer used
# go. Then open a catalogue in Qt Linguist (or any text editor) and translate.
#
#   scripts/update-translations.sh            update every catalogue
#   scripts/update-translations.sh sv         add a catalogue for Swedish
#   scripts/update-translations.sh --into DIR update copies in DIR (the tests)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
into=$root/translations
if [[ ${1:-} == --into ]]; then
    into=$2
    shift 2
fi

catalogues=("$root"/translations/tavrolin1_*.ts)
for code in "$@"; do
    catalogues+=("$root/translations/tavrolin1_$code.ts")
done

# The texts: tr-like calls in the windows (Tr), the lower layers' marks
# (Translatable), and the page's scripts (qsTranslate).
sources=("$root"/src/{model,entry,plot,toolkit,graph,startup})

for catalogue in "${catalogues[@]}"; do
    name=$(basename "$catalogue")
    code=${name#tavrolin1_}
    code=${code%.ts}
    target=$into/$name
    if [[ $target != "$catalogue" && -f $catalogue ]]; then
        cp "$catalogue" "$target"
    fi
    "$lupdate" -silent -locations none -no-obsolete \
        -tr-function-alias "QT_TRANSLATE_NOOP+=Translatable,translate+=Tr" \
        -source-language en -target-language "$code" "${sources[@]}" -ts "$target"
done
