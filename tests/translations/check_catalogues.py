#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every catalogue is up to date with the code and translated whole.

Usage: check_catalogues.py ROOT LANGUAGE...

The catalogue tool is run over the code into a copy of the catalogues: the
copy must come out byte for byte as committed (no text added, changed or
dropped without the catalogues). Then each message must be finished and
keep its source's named places, %-arguments and access key.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACES = re.compile(r"\{\w+\}|%\d")


def problems_of(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path.name}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                found.append(f"{where} is {kind}")
                continue
            text = translation.text or ""
            if not text:
                found.append(f"{where} has an empty translation")
            if sorted(PLACES.findall(text)) != sorted(PLACES.findall(source)):
                found.append(f"{where}: the translation {text!r} changes the places")
            if ("&" in source) != ("&" in text) or text.count("&") > 1:
                found.append(f"{where}: the translation {text!r} needs one access key")
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    languages = sys.argv[2:]
    committed = sorted((root / "translations").glob("tavrolin1_*.ts"))
    problems = []
    listed = {f"tavrolin1_{code}.ts" for code in languages}
    on_disk = {path.name for path in committed}
    for name in sorted(listed ^ on_disk):
        problems.append(f"{name} is {'not built' if name in on_disk else 'missing'}")
    with tempfile.TemporaryDirectory() as copy:
        subprocess.run([root / "scripts" / "update-translations.sh", "--into", copy], check=True)
        for path in committed:
            refreshed = pathlib.Path(copy) / path.name
            if refreshed.read_bytes() != path.read_bytes():
                problems.append(f"{path.name} is out of date with the code: "
                                "run scripts/update-translations.sh and translate what is new")
            problems += problems_of(refreshed)
    for problem in problems:
        print(problem)
    print(f"{len(committed)} catalogues, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
