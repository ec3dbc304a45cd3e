#!/usr/bin/env python3
"""Makes the pseudo-translation of the app's texts: reads the source translation file
(i18n/orvane.ts, written by lupdate) and writes a .ts in which every text is wrapped in
brackets, its letters accented and made 30 % longer with accented letters, e.g.
"Book appointment" -> "[Böök åppöîñtméñt àéîõüà]". A text the app shows without its brackets
was not marked for translation; a text that overflows in this form will overflow in a longer
language. Placeholders (%1, %n, %L2), markup tags and entities are kept as they are.

    pseudo_translate.py SOURCE.ts OUTPUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aceinosuyzACEINOSUYZ", "åçéîñöšüýžÅÇÉÎÑÖŠÜÝŽ")
FILLER = "àéîõü"
# What must reach the app untouched: placeholders, tags such as <b>, entities such as &amp;.
KEEP = re.compile(r"%L?\d+|%L?n|%%|<[^>]*>|&[#\w]+;")


def pseudo(text: str) -> str:
    if not text.strip():
        return text
    parts = []
    last = 0
    letters = 0
    for match in KEEP.finditer(text):
        plain = text[last:match.start()]
        letters += sum(c.isalpha() for c in plain)
        parts.append(plain.translate(ACCENTED))
        parts.append(match.group(0))
        last = match.end()
    plain = text[last:]
    letters += sum(c.isalpha() for c in plain)
    parts.append(plain.translate(ACCENTED))
    grown = max(1, math.ceil(len(text) * 0.3)) if letters else 0
    filler = (FILLER * (grown // len(FILLER) + 1))[:grown]
    return "[" + "".join(parts) + filler + "]"


def main(source: str, output: str) -> None:
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    root.set("sourcelanguage", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):  # English plural forms: one, other
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    with open(output, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
