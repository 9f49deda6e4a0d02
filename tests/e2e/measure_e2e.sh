#!/usr/bin/env bash
# A teacher's worksheet end to end in a real X server: type twelve words, choose Super Word and
# Puzzle > Word Search Level > Easy, ask Puzzle > Made to Measure… for a 10 x 8 heart with a
# hidden message, typing into the dialog, make the puzzle and stop it, and press Copy Text. The
# copied grid holds letters on the heart's cells only (the heart as lexigrid-cli draws it) and
# its free cells spell the message and nothing else; then Export > PDF Pages… writes the page, read back with
# poppler. Leaves screenshots and the rendered page, and prints their paths.
#
# Usage: tests/e2e/measure_e2e.sh [PROGRAM] [CLI]   (defaults build/dev/app/lexigrid and
# build/dev/cli/lexigrid-cli)
set -euo pipefail
[ -n "${LEXIGRID_E2E_TRACE:-}" ] && set -x

here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-build/dev/app/lexigrid}")"
cli="$(realpath "${2:-build/dev/cli/lexigrid-cli}")"

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
own_session "$program" "$cli"
begin_e2e measure "$(dirname "$program")/../e2e" Xvfb xdotool xclip import gdbus python3 \
  pdftotext pdfinfo pdftoppm
[ -x "$program" ] || fail "no program at $program"

words="apple river bread tiger zebra mouse cloud green happy jump smile train"
open_program "$program"

click_at 60 200
xdotool type --delay 10 "$words"
click_at 86 32 # Super Word
xdotool key alt+p l e # Puzzle > Word Search Level > Easy

# Made to Measure…: the size, the shape by its first letter, then the message; Enter accepts.
xdotool key alt+p m
wait_for_dialog "Made to Measure" "$out/measure-dialog.png"
xdotool key ctrl+a
xdotool type "10"
xdotool key Tab ctrl+a
xdotool type "8"
xdotool key Tab
xdotool type "h"
xdotool key Tab
xdotool type --delay 10 "Well done"
import -window "$dialog" "$out/measure-dialog-filled.png"
echo "e2e: screenshot: $(realpath "$out/measure-dialog-filled.png")"
xdotool key Return
wait_for "the dialog to close" sh -c "! xdotool search --onlyvisible --name '^Made to Measure$' >/dev/null"

make_and_stop 20
import -window "$window" "$out/measure-window.png"
echo "e2e: screenshot: $(realpath "$out/measure-window.png")"
click_at 308 24 # Copy Text
sleep 0.5
xclip -o -selection clipboard >"$work/copied.txt" || fail "nothing on the clipboard"
printf '%s\n' $words >"$work/words.txt"
"$cli" --kind superword --size 10x8 --shape heart --seed 1 --trials 1 --format json \
  "$work/words.txt" >"$work/heart.json" || fail "lexigrid-cli drew no heart"
python3 - "$work/copied.txt" "$work/heart.json" "$words" <<'PY' || fail "the copied grid is not the heart asked for"
import json, sys
rows = [r.rstrip("\r") for r in open(sys.argv[1], encoding="utf-8").read().split("\n") if r.strip("\r")]
# Copy Text writes a letter and a blank for each cell.
cells = [[r[i] if i < len(r) else " " for i in range(0, 20, 2)] for r in rows]
heart = [[c != " " for c in row] for row in json.load(open(sys.argv[2]))["grid"]]
assert len(cells) == 8, f"{len(cells)} rows:\n" + "\n".join(rows)
for y in range(8):
    for x in range(10):
        assert (cells[y][x] != " ") == heart[y][x], f"cell {x}, {y}:\n" + "\n".join(rows)
# The words run across and down: mark their cells, and read the rest row by row.
used = [[False] * 10 for _ in range(8)]
for word in sys.argv[3].split():
    w = word.upper()
    found = False
    for y in range(8):
        for x in range(10):
            for dx, dy in ((1, 0), (0, 1)):
                if all(0 <= x + k * dx < 10 and 0 <= y + k * dy < 8 and
                       cells[y + k * dy][x + k * dx] == w[k] for k in range(len(w))):
                    for k in range(len(w)):
                        used[y + k * dy][x + k * dx] = True
                    found = True
    assert found, f"{word} is not across or down:\n" + "\n".join(rows)
free = "".join(cells[y][x] for y in range(8) for x in range(10) if heart[y][x] and not used[y][x])
assert free == "WELLDONE", f"the free cells read {free}:\n" + "\n".join(rows)
PY

exported="$work/heart.pdf"
xdotool key alt+f e p
wait_for_dialog "PDF Pages" "$out/measure-dialog-PDF-Pages.png"
xdotool key Return
wait_for_dialog "Export PDF" "$out/measure-dialog-Export-PDF.png"
xdotool key ctrl+a
xdotool type --delay 10 "$exported"
xdotool key Return
wait_for "the exported PDF" pdfinfo "$exported"
text="$(pdftotext -layout "$exported" -)"
# The list is in the grid's case, capitals here.
for word in $words; do
  grep -qi "$word" <<<"$text" || fail "the page does not list $word: $text"
done
pdftoppm -r 60 -png -f 1 -l 1 "$exported" "$out/measure-page"
echo "e2e: page: $(realpath "$out"/measure-page-1.png)"

close_program
echo "e2e: measure test passed"
