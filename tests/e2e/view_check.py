# Reads the view of the best layout out of a screenshot of the window and compares it with what
# Copy Text copied: the same letter cells for a crossword, the same letters for a word search,
# and no cell left in the empty-cell colour once a word search has been filled.
#
# Usage: view_check.py SCREENSHOT COPIED_TEXT crossword|superword LEFT TOP
# LEFT, TOP: a point of the window inside the view, near its top-left corner.
import subprocess
import sys

shot, copied, kind = sys.argv[1], sys.argv[2], sys.argv[3]
near_x, near_y = int(sys.argv[4]), int(sys.argv[5])

ppm = subprocess.run(["convert", shot, "ppm:-"], check=True, capture_output=True).stdout
_, w, h, _, data = ppm.split(maxsplit=4)
w, h = int(w), int(h)


def at(x, y):
    i = 3 * (y * w + x)
    return tuple(data[i:i + 3])


def coloured(p):  # the highlight is the one strong colour in the view
    return max(p) - min(p) > 60


# The view's top-left pixel is a line between cells, in the highlight colour.
origin = next(((x, y) for y in range(near_y, near_y + 12) for x in range(near_x, near_x + 12)
               if coloured(at(x, y))), None)
assert origin, "no view in the screenshot near the given point"
ox, oy = origin
highlight = at(ox, oy)

text = open(copied, "rb").read().decode("utf-8")
lines = text[:-2].split("\r\n")
if kind == "crossword":
    rows, cols = (len(lines) - 1) // 2, (len(lines[0]) - 1) // 3
else:
    rows, cols = len(lines), len(lines[0]) // 2


def face(c, r):  # the pixels of cell (c, r)'s face, 15 x 15 inside the lines
    return [at(ox + 16 * c + dx, oy + 16 * r + dy) for dy in range(1, 16) for dx in range(1, 16)]


for c in range(cols + 1):
    for r in range(rows + 1):
        assert at(ox + 16 * c, oy + 16 * r) == highlight, f"no line corner at cell {c}, {r}"
letter = {(c, r): face(c, r)[0] != highlight for c in range(cols) for r in range(rows)}

if kind == "crossword":
    # The text drawn from the cells seen: box characters wherever no label stands.
    box = " '?`.|,|?'--.|-+"
    seen = lambda c, r: 0 <= c < cols and 0 <= r < rows and letter[(c, r)]
    for y, line in enumerate(lines):
        for x, ch in enumerate(line):
            cx, cy, edge, col = x // 3, y // 2, y % 2 == 0, x % 3
            s = 0
            if edge and col == 0:
                s = (6 if seen(cx, cy) else 0) | (12 if seen(cx - 1, cy) else 0) | \
                    (3 if seen(cx, cy - 1) else 0) | (9 if seen(cx - 1, cy - 1) else 0)
            elif edge:
                s = 10 if seen(cx, cy) or seen(cx, cy - 1) else 0
            elif col == 0:
                s = 5 if seen(cx, cy) or seen(cx - 1, cy) else 0
            if ch.isalnum() and s:  # a word's label stands on a line of a letter cell
                continue
            assert ch == box[s], f"line {y}, column {x}: copied {ch!r}, the view shows {box[s]!r}"
    print(f"view: {cols} x {rows} cells, {sum(letter.values())} letter cells, as copied")
else:
    empty = [cell for cell, filled in letter.items() if not filled]
    assert not empty, f"cells still in the empty-cell colour: {empty[:5]}"
    # The same letter looks the same in every cell and different letters differently: each
    # copied letter matches one picture of a cell and each picture one letter.
    glyph_of, letter_of = {}, {}
    for r, line in enumerate(lines):
        for c in range(cols):
            ch, g = line[2 * c], tuple(face(c, r))
            assert glyph_of.setdefault(ch, g) == g, f"cell {c}, {r}: another {ch} than before"
            assert letter_of.setdefault(g, ch) == ch, f"cell {c}, {r}: {ch} looks like {letter_of[g]}"
    print(f"view: {cols} x {rows} cells, every one filled, {len(glyph_of)} letters as copied")
