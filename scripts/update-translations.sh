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

# The texts: tr-like calls in the windows (Tr) and the lower layers' marks
# (Translatable), which the tool reads itself; the page's, which it cannot
# read (its parser knows no async function, and no HTML), are handed to it as
# a script of marks: each qsTranslate and QT_TRANSLATE_NOOP of the page's
# scripts, and each element marked data-tr, data-tr-title or data-tr-label
# with its context.
marks=$(mktemp -d)
trap 'rm -rf "$marks"' EXIT
python3 - "$root/src/web/page" >"$marks/page.js" <<'PYTHON'
import html.parser
import json
import pathlib
import re
import sys

CALL = re.compile(r"""(?:qsTranslate|QT_TRANSLATE_NOOP)\(\s*(['"])(\w+)\1\s*,\s*(['"])(.*?)(?<!\\)\3""",
                  re.S)


class Marks(html.parser.HTMLParser):
    """Each marked element's own text and marked attributes, as the page's
    language script reads them."""

    def __init__(self):
        super().__init__()
        self.open = []  # (tag, context of its text or None, text so far)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for mark, attribute in (("data-tr-title", "title"), ("data-tr-label", "aria-label")):
            if mark in attrs:
                self.mark(attrs[mark], attrs[attribute])
        if tag not in ("input", "meta", "br", "img", "link"):
            self.open.append([tag, attrs.get("data-tr"), ""])

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag("input", attrs)  # a closed element holds no text

    def handle_endtag(self, tag):
        while self.open:
            name, context, text = self.open.pop()
            if context and text.strip():  # an empty one is filled in by the core
                self.mark(context, " ".join(text.split()))
            if name == tag:
                break

    def handle_data(self, data):
        # Only the first text of the element itself, as the script takes it.
        if self.open and self.open[-1][1] and not self.open[-1][2].strip():
            self.open[-1][2] = data

    @staticmethod
    def mark(context, text):
        print(f"QT_TRANSLATE_NOOP({json.dumps(context)}, {json.dumps(text, ensure_ascii=False)});")


page = pathlib.Path(sys.argv[1])
for script in sorted(page.glob("*.js")):
    for match in CALL.finditer(script.read_text(encoding="utf-8")):
        if match.group(2) != "context":
            Marks.mark(match.group(2), json.loads('"' + match.group(4).replace('"', '\\"') + '"'))
Marks().feed((page / "tavrolin1.html").read_text(encoding="utf-8"))
PYTHON
sources=("$root"/src/{model,entry,plot,toolkit,graph,startup} "$marks/page.js")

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
