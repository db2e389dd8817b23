#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two pseudo-translations of a catalogue, for the layout tests: every text
40 % longer in accented letters (en_XA), and every text written right to
left (ar_XB). Named places, %-arguments and access keys stay as they are.

Usage: pseudo-translation.py CATALOGUE.ts LONG.ts MIRRORED.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("AaCcEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz",
                         "ÅåÇçÉéĜĝĤĥÎîĴĵĶķĻļÑñÖöŔŕŠšŢţÛûŴŵÝýŽž")
KEEP = re.compile(r"(\{\w+\}|%\d|&\w|\(&\w\)|QT_LAYOUT_DIRECTION)")


def longer(text):
    parts = KEEP.split(text)
    accented = "".join(part if KEEP.fullmatch(part) else part.translate(ACCENTED)
                       for part in parts)
    extra = max(1, round(len(text) * 0.4))
    return accented + " " + ("ĥĩ" * extra)[:extra - 1] if extra > 1 else accented + "ĩ"


def mirrored(text):
    return "\u202e" + text + "\u202c"


def write(source, path, code, translate, direction):
    tree = ET.parse(source)
    tree.getroot().set("language", code)
    for message in tree.getroot().iter("message"):
        text = message.findtext("source")
        translation = message.find("translation")
        translation.attrib.clear()
        translation.text = direction if text == "QT_LAYOUT_DIRECTION" else translate(text)
    tree.write(path, encoding="utf-8", xml_declaration=True)


write(sys.argv[1], sys.argv[2], "en_XA", longer, "LTR")
write(sys.argv[1], sys.argv[3], "ar_XB", mirrored, "RTL")
