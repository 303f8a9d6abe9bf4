#!/usr/bin/python3
"""bake_font.py SOURCE OUTPUT

Cuts a font down to our five languages. The game draws glyph by glyph, so the lining figures become the default ones
and the kerning moves into a plain table of pairs."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._k_e_r_n import KernTable_format_0

CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x180), *range(0x2009, 0x203B), *range(0x2190, 0x2194), 0x2212, 0x221E,
              0x2264, 0x2265]
MOST_PAIRS = 10000  # A table of pairs holds at most 64 KiB.
PAIR_ADJUSTMENT = 2


def kerning(font, glyphs):
    pairs = {}
    for lookup in font["GPOS"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            table = getattr(table, "ExtSubTable", table)
            if table.LookupType != PAIR_ADJUSTMENT:
                continue
            for index, left in enumerate(table.Coverage.glyphs):
                if left not in glyphs:
                    continue
                if table.Format == 1:
                    row = {pair.SecondGlyph: pair for pair in table.PairSet[index].PairValueRecord}
                else:
                    classes = table.Class1Record[table.ClassDef1.classDefs.get(left, 0)].Class2Record
                    row = {right: classes[table.ClassDef2.classDefs.get(right, 0)] for right in glyphs}
                for right, pair in row.items():
                    if right in glyphs and getattr(pair.Value1, "XAdvance", 0):
                        pairs.setdefault((left, right), pair.Value1.XAdvance)
    return dict(sorted(pairs.items(), key=lambda pair: (-abs(pair[1]), pair[0]))[:MOST_PAIRS])


font = TTFont(sys.argv[1], recalcTimestamp=False)
lining = {digit: font.getBestCmap()[digit] + ".lf" for digit in map(ord, "0123456789")}
for table in font["cmap"].tables:
    table.cmap.update(lining)

pairs = KernTable_format_0()
pairs.coverage = 1
pairs.kernTable = kerning(font, {glyph for code, glyph in font.getBestCmap().items() if code < 0x100 or code == 0x2019})
del font["GPOS"], font["GSUB"]

cutter = subset.Subsetter(subset.Options(hinting=False, glyph_names=True, notdef_outline=True, name_IDs=["*"]))
cutter.populate(unicodes=CHARACTERS)
cutter.subset(font)
font["kern"] = newTable("kern")
font["kern"].version = 0
font["kern"].kernTables = [pairs]
font.save(sys.argv[2])
