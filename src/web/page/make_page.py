#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the single-file page: the template with its style, the emscripten
module, the page script, the wasm and two subsets of the plot's font inline,
so that the file works from anywhere without a single request."""

import argparse
import base64
import gzip
import io
import json
import pathlib
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTFont

# The page's and the plot's texts: printable ASCII, the degree sign and the
# multiplication sign (an experiment's "400 °C" and "V ×0.5"), the micro and
# middle dot of the rate's unit ("µmol/(L·s)"), the subscripts of "log₁₀ Q"
# and the superscript digits of the reading's "1.44 × 10⁻⁵". A character
# outside the subset (the superscript minus, which the font lacks) falls back
# to the browser's own sans-serif.
CHARACTERS = [*range(0x20, 0x7F), 0xB0, 0xB2, 0xB3, 0xB5, 0xB7, 0xB9, 0xD7,
              *range(0x2074, 0x207A), 0x2080, 0x2081]
FAMILY = "Tavrolin Sans"

# The catalogues' contexts whose texts the page shows; the rest are the
# desktop's alone.
PAGE_CONTEXTS = {
    "AccessiblePlot", "Animation", "Arithmetic", "ChangeDialog", "CloseQuestion",
    "ComparisonControl", "Entry",
    "ErrorMessage",
    "ExperimentControl", "KeyNames", "LanguageMenu", "Page", "PlotViewChoice", "PlotWords",
    "QGuiApplication", "RefusalBox", "RunAnnouncer", "RunLog", "RunResults", "RunTableDialog",
    "SingleKeys", "StepLengthMenu", "StepNotice", "TShowGraph", "TStartUP", "ViewActions",
}


def catalogues(paths):
    """{code: {context: {English: translation}}} of the page's contexts, from
    each catalogue tavrolin1_<code>.ts; unfinished texts stay English."""
    everything = {}
    for path in paths:
        code = pathlib.Path(path).stem.removeprefix("tavrolin1_")
        language = everything.setdefault(code, {})
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            if name not in PAGE_CONTEXTS:
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") or not translation.text:
                    continue
                language.setdefault(name, {})[message.findtext("source")] = translation.text
    return everything


def plot_characters(languages):
    """The characters of the plot's words in every language, which the plot
    draws in the page's font."""
    return {ord(c) for language in languages.values()
            for text in language.get("PlotWords", {}).values() for c in text}


def font_subset(path, style, extra):
    """The font cut down to the page's characters, as TrueType bytes. The Liberation
    fonts are under the SIL Open Font Licence, whose reserved font name a
    modified version may not carry: the subset is renamed, and keeps the
    copyright and licence records."""
    font = TTFont(path)
    options = subset.Options()
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.hinting = True
    options.layout_features = ["kern"]
    options.drop_tables += ["FFTM"]  # a font editor's time stamps
    subsetter = subset.Subsetter(options)
    # The plot's words in the other languages where the font has them; the
    # browser's own font draws the rest.
    cmap = font.getBestCmap()
    subsetter.populate(unicodes=CHARACTERS + sorted(c for c in extra if c in cmap))
    subsetter.subset(font)
    names = font["name"]
    full = f"{FAMILY} {style}" if style != "Regular" else FAMILY
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID == 3:
            record.string = f"{FAMILY} {style}; subset of Liberation Sans"
        elif record.nameID == 4:
            record.string = full
        elif record.nameID == 6:
            record.string = full.replace(" ", "")
        elif record.nameID == 17:
            record.string = style
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def font_licence(copyright_file):
    """The font's copyright lines and licence text, from the Debian copyright
    file of the package the font comes from, for the page to carry as the
    licence asks."""
    with open(copyright_file, encoding="utf-8") as file:
        paragraph = file.read().split("\n\n")[1]
    lines = []
    for line in paragraph.splitlines():
        if line.startswith(("Files:", "Copyright:")):
            continue
        if line.startswith("License:"):
            lines.append("")
            line = line[len("License:"):]
        line = line.strip()
        lines.append("" if line == "." else line)
    text = "\n".join(lines).strip()
    if "-->" in text:
        raise SystemExit("make_page: the font's licence cannot go into a comment")
    return text


def encoded(data):
    """Gzipped, then in base64: the page unzips it with the browser's own
    DecompressionStream. Without a time stamp, so that the page is the same
    from every build."""
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode("ascii")


def main():
    parser = argparse.ArgumentParser()
    for option in ("template", "style", "module", "wasm", "font", "bold-font",
                   "font-copyright", "version", "output"):
        parser.add_argument("--" + option, required=True)
    # The page's scripts, one job each, in the order they run.
    parser.add_argument("--script", required=True, action="append")
    # The languages' catalogues, tavrolin1_<code>.ts each.
    parser.add_argument("--catalogue", default=[], action="append")
    args = parser.parse_args()
    languages = catalogues(args.catalogue)
    extra = plot_characters(languages)

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    with open(args.wasm, "rb") as file:
        wasm = file.read()
    script = ("\n".join(read(path) for path in args.script)
              .replace("@WASM@", encoded(wasm))
              .replace("/*@CATALOGUES@*/{}", json.dumps(languages, ensure_ascii=False,
                                                          sort_keys=True, separators=(",", ":")))
              .replace("@FONT_REGULAR@", encoded(font_subset(args.font, "Regular", extra)))
              .replace("@FONT_BOLD@", encoded(font_subset(args.bold_font, "Bold", extra))))
    module = read(args.module)
    for name, text in (("module", module), ("page script", script)):
        if "</script" in text.lower():
            raise SystemExit(f"make_page: the {name} holds </script and cannot be inlined")
    page = (read(args.template)
            .replace("@VERSION@", args.version)
            .replace("@FONT_LICENCE@", font_licence(args.font_copyright))
            .replace("/*@STYLE@*/", read(args.style))
            .replace("/*@MODULE@*/", module)
            .replace("/*@PAGE@*/", script))
    with open(args.output, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    main()
