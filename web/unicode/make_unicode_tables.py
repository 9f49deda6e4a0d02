#!/usr/bin/env python3
"""Writes the tables of the small Unicode layer from Debian's unicode-data.

Usage: make_unicode_tables.py UNICODE_DIR OUTPUT.inc

Only what the engine asks of Unicode: the general category, the simple upper and lower case
mappings, what the canonical composed form needs (combining classes, full canonical
decompositions, the pairs that compose), and the grapheme cluster break classes
(GraphemeBreakProperty.txt, with Extended_Pictographic from emoji/emoji-data.txt).
"""
import sys

MAX = 0x10FFFF
CATEGORIES = ["Cn", "Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl", "No", "Pc", "Pd",
              "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc", "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf",
              "Cs", "Co"]


def read_unicode_data(path):
    """Rows of UnicodeData.txt, with its First/Last ranges spread over every code point."""
    rows = {}
    first = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            cp = int(fields[0], 16)
            if fields[1].endswith(", First>"):
                first = cp
                continue
            if fields[1].endswith(", Last>"):
                for c in range(first, cp + 1):
                    rows[c] = fields
                first = None
                continue
            rows[cp] = fields
    return rows


def read_full_exclusions(path):
    excluded = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            span, prop = [p.strip() for p in line.split(";")[:2]]
            if prop != "Full_Composition_Exclusion":
                continue
            lo, _, hi = span.partition("..")
            for c in range(int(lo, 16), int(hi or lo, 16) + 1):
                excluded.add(c)
    return excluded


# The Grapheme_Cluster_Break values, numbered as utf8proc numbers its boundclass, which also gives
# Extended_Pictographic a class of its own (every such code point is Other to the property).
GRAPHEME_CLASSES = {"CR": 2, "LF": 3, "Control": 4, "Extend": 5, "L": 6, "V": 7, "T": 8, "LV": 9,
                    "LVT": 10, "Regional_Indicator": 11, "SpacingMark": 12, "Prepend": 13,
                    "ZWJ": 14}
OTHER, EXTENDED_PICTOGRAPHIC = 1, 19


def read_property(path, wanted=None):
    """code point -> value of a UCD property file's lines ("0600..0605 ; Prepend"), or only the
    lines of the value wanted."""
    values = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            span, value = [p.strip() for p in line.split(";")[:2]]
            if wanted is not None and value != wanted:
                continue
            lo, _, hi = span.partition("..")
            for c in range(int(lo, 16), int(hi or lo, 16) + 1):
                values[c] = value
    return values


def runs(values):
    """(first, last, value) for each run of equal non-zero values over the code points."""
    out = []
    start, current = 0, values(0)
    for c in range(1, MAX + 2):
        v = values(c) if c <= MAX else None
        if v != current:
            if current:
                out.append((start, c - 1, current))
            start, current = c, v
    return out


def full_decomposition(c, canonical):
    parts = canonical.get(c)
    if parts is None:
        return [c]
    out = []
    for p in parts:
        out.extend(full_decomposition(p, canonical))
    return out


def main():
    source, output = sys.argv[1], sys.argv[2]
    rows = read_unicode_data(source + "/UnicodeData.txt")
    excluded = read_full_exclusions(source + "/DerivedNormalizationProps.txt")
    breaks = read_property(source + "/auxiliary/GraphemeBreakProperty.txt")
    pictographic = read_property(source + "/emoji/emoji-data.txt", "Extended_Pictographic")
    grapheme = {c: GRAPHEME_CLASSES[v] for c, v in breaks.items()}
    for c in pictographic:
        if c not in grapheme:
            grapheme[c] = EXTENDED_PICTOGRAPHIC

    category = {c: CATEGORIES.index(r[2]) for c, r in rows.items()}
    combining = {c: int(r[3]) for c, r in rows.items() if int(r[3])}
    upper = {c: int(r[12], 16) for c, r in rows.items() if r[12]}
    lower = {c: int(r[13], 16) for c, r in rows.items() if r[13]}
    # Unicode gives the sharp s no simple capital; utf8proc gives it the capital sharp s, whose
    # lower case it is, so that a German word in capitals keeps one letter for one.
    upper.setdefault(0xDF, 0x1E9E)
    canonical = {}
    for c, r in rows.items():
        if r[5] and not r[5].startswith("<"):
            canonical[c] = [int(p, 16) for p in r[5].split()]

    lines = ["// Written by web/unicode/make_unicode_tables.py from UnicodeData.txt,",
             "// DerivedNormalizationProps.txt, GraphemeBreakProperty.txt and emoji-data.txt:",
             "// do not edit.", ""]

    def table(kind, name, items, width):
        lines.append(f"constexpr {kind} {name}[] = {{")
        row = []
        for item in items:
            row.append(item)
            if len(row) == width:
                lines.append("  " + " ".join(row))
                row = []
        if row:
            lines.append("  " + " ".join(row))
        lines.append("};")
        lines.append("")

    table("TRun", "CategoryRuns",
          [f"{{0x{a:X},0x{b:X},{v}}}," for a, b, v in runs(lambda c: category.get(c, 0))], 4)
    table("TRun", "CombiningRuns",
          [f"{{0x{a:X},0x{b:X},{v}}}," for a, b, v in runs(lambda c: combining.get(c, 0))], 4)
    table("TRun", "GraphemeRuns",
          [f"{{0x{a:X},0x{b:X},{v}}}," for a, b, v in runs(lambda c: grapheme.get(c, 0))], 4)
    table("TPair", "UpperPairs", [f"{{0x{c:X},0x{upper[c]:X}}}," for c in sorted(upper)], 6)
    table("TPair", "LowerPairs", [f"{{0x{c:X},0x{lower[c]:X}}}," for c in sorted(lower)], 6)

    sequence, entries = [], []
    for c in sorted(canonical):
        parts = full_decomposition(c, canonical)
        entries.append(f"{{0x{c:X},{len(sequence)},{len(parts)}}},")
        sequence.extend(parts)
    table("TDecomposition", "Decompositions", entries, 4)
    table("char32_t", "DecompositionParts", [f"0x{p:X}," for p in sequence], 10)

    # A pair composes into the character whose one-step canonical decomposition it is, unless
    # that character is excluded from composition.
    pairs = sorted((parts[0], parts[1], c) for c, parts in canonical.items()
                   if len(parts) == 2 and c not in excluded)
    table("TComposition", "Compositions",
          [f"{{0x{a:X},0x{b:X},0x{c:X}}}," for a, b, c in pairs], 4)

    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
