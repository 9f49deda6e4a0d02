#!/usr/bin/env bash
# The teacher's path end to end in a real X server: type fifteen words, open the clue panel and
# type a clue for each, choose Numbers, make a crossword and stop it, then export the pages with
# File > Export > PDF Pages… and print them with Ctrl+P, past the preview, to a PDF file, typing
# the paths into the dialogs. poppler reads both files back: two pages, the title, Across and Down, every clue after
# a number, and the answer key on page 2. Leaves screenshots and the rendered pages, and prints
# their paths.
#
# Usage: tests/e2e/page_e2e.sh [PROGRAM]   (default build/dev/app/lexigrid)
set -euo pipefail
[ -n "${LEXIGRID_E2E_TRACE:-}" ] && set -x

here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-build/dev/app/lexigrid}")"

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
own_session "$program"
begin_e2e page "$(dirname "$program")/../e2e" Xvfb xdotool import gdbus python3 \
  pdftotext pdfinfo pdftoppm
[ -x "$program" ] || fail "no program at $program"

words=(apple river garden stone window bread candle forest ladder summer tiger pencil orange
  basket planet)
clues=("A red or green fruit" "Water that flows to the sea" "Where flowers grow"
  "A small rock" "Glass in a wall" "Baked from flour" "Wax with a wick" "Many trees together"
  "Steps you carry" "The warmest season" "A striped big cat" "You write with it"
  "A colour and a fruit" "A woven carrier" "Earth is one")

open_program "$program"

click_at 60 200
xdotool type --delay 10 "${words[*]}"

# The clue panel: its first clue cell, then a clue typed into each row, Down to the next.
xdotool key ctrl+l
sleep 1
import -window "$window" "$out/page-clue-panel.png"
click_at 350 203 # the first clue cell, under the title and the credits
for clue in "${clues[@]}"; do
  xdotool type --delay 5 "$clue"
  xdotool key Return Down
done
click_at 530 12 # Numbers

make_and_stop 200
import -window "$window" "$out/page-window.png"
echo "e2e: screenshot: $(realpath "$out/page-window.png")"

# Types a path into the file dialog of that title once it has the keyboard, and presses Enter.
answer_dialog() {
  wait_for_dialog "$1" "$out/page-dialog-${1// /-}.png"
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
}

exported="$work/week 3 puzzle.pdf" # a space in the path, as people name files
xdotool key alt+f e p
# The pages' choices as proposed (the paper of the locale, the key on the last page), then the
# file's name.
wait_for_dialog "PDF Pages" "$out/page-dialog-PDF-Pages.png"
xdotool key Return
answer_dialog "Export PDF" "$exported"
wait_for "the exported PDF" pdfinfo "$exported"

check_pages() {
  local pdf="$1" text pages page2
  pages="$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"
  [ "$pages" = 2 ] || fail "$pdf has $pages pages, not the puzzle and its key"
  text="$(pdftotext -layout "$pdf" -)"
  grep -q "Crossword" <<<"$text" || fail "no title in $pdf"
  grep -q "Across" <<<"$text" && grep -q "Down" <<<"$text" || fail "no Across and Down in $pdf"
  for clue in "${clues[@]}"; do
    grep -Eq "[0-9]+ +$clue" <<<"$text" || fail "'$clue' is not under a number in $pdf: $text"
  done
  page2="$(pdftotext -f 2 -l 2 "$pdf" -)"
  grep -q "Crossword: answers" <<<"$page2" || fail "page 2 of $pdf is not the key: $page2"
}
check_pages "$exported"
pdftoppm -r 60 -png "$exported" "$out/page-exported"
echo "e2e: pages: $(realpath "$out"/page-exported-*.png | tr '\n' ' ')"

# No window manager gives the keyboard back when a dialog closes: a click on the view does.
click_at 800 400
main_has_keyboard() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_for "the window to take the keyboard back" main_has_keyboard
xdotool key ctrl+p
# The same choices as the PDF's, as proposed, and on to the preview.
wait_for_dialog "Print Pages" "$out/page-dialog-Print-Pages.png"
xdotool key Return
wait_for_dialog "Print Preview" "$out/page-dialog-Print-Preview.png"
echo "e2e: screenshot: $(realpath "$out/page-dialog-Print-Preview.png")"
xdotool key Return # Print…
wait_for_dialog Print "$out/page-dialog-Print.png"
echo "e2e: screenshot: $(realpath "$out/page-dialog-Print.png")"
# With no printer installed the dialog prints to a PDF file: its Output file field, the path
# typed over what it proposes, and Enter for Print.
printed="$work/printed.pdf"
xdotool mousemove --window "$dialog" 190 120 click 1
xdotool key ctrl+a
xdotool type --delay 10 "$printed"
xdotool key Return
wait_for "the printed PDF" pdfinfo "$printed"
pdftoppm -r 60 -png -f 1 -l 1 "$printed" "$out/page-printed"
check_pages "$printed"

# The kind changed after Make: Export asks, Make Again makes a word search for a few seconds by
# itself and goes on to the pages' choices, and the PDF is written.
click_at 800 400
wait_for "the window to take the keyboard back" main_has_keyboard
click_at 84 32 # Super Word
again="$work/again.pdf"
xdotool key alt+f e p
# The question's box is titled as the window is: the one window other than the main one.
stale_box() { [ -n "$(xdotool search --onlyvisible --name '^Lexigrid$' | grep -vx "$window")" ]; }
wait_for "the out-of-date question" stale_box
sleep 0.5
xdotool key alt+m
wait_for_dialog "PDF Pages" "$out/page-dialog-PDF-Pages-again.png"
xdotool key Return
answer_dialog "Export PDF" "$again"
wait_for "the PDF made again" pdfinfo "$again"
pdftotext "$again" - | grep -q "Word Search" || fail "the PDF made again is not a word search"
echo "e2e: page test passed"
