#!/usr/bin/env python3
"""Makes the subset of one of the faces the browser's page carries: only the characters that the
program's texts (both languages) and a teacher's list of names can need, under a name of its own.

    subset_face.py FACE OUTPUT TEXT_FILE...

The characters kept are those of every TEXT_FILE (the translations, which hold every text of the
program in English and in French, the forms, the lists) and whole blocks that names of places
and people written in French or English can need: Basic Latin, Latin-1, Latin Extended-A and the
general punctuation. The outlines, hinting and layout features of what is kept are unchanged.

The faces' licence, the SIL Open Font License, allows modified versions to be bundled with a
program under the same licence, but keeps the Reserved Font Name "Liberation" for the original:
the subset is named "Vexlore" in its place, in every name a user is shown (the family, the full
name, the PostScript name, the unique id), and keeps its copyright and licence records."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

BLOCKS = [(0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC)]
RENAMED = (1, 3, 4, 6, 16, 18)


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__)
    face, output, texts = arguments[0], arguments[1], arguments[2:]
    characters = {code for first, last in BLOCKS for code in range(first, last + 1)}
    for text in texts:
        with open(text, encoding="utf-8", errors="replace") as file:
            characters.update(ord(character) for character in file.read() if ord(character) >= 0x20)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    font = TTFont(face)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in RENAMED:
            record.string = record.toUnicode().replace("Liberation", "Vexlore")
    # The same bytes from the same face, every time.
    font["head"].modified = font["head"].created
    font.save(output)


if __name__ == "__main__":
    main(sys.argv[1:])
