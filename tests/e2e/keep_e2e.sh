#!/usr/bin/env bash
# What the program keeps, end to end in a real X server: type a word list, close the window,
# start the program again and find the list there; then open a word list file with Ctrl+O,
# typing its path into the file dialog, and find its words. Leaves screenshots and prints their
# paths.
#
# Usage: tests/e2e/keep_e2e.sh [PROGRAM]   (default build/dev/app/lexigrid)
set -euo pipefail
[ -n "${LEXIGRID_E2E_TRACE:-}" ] && set -x

here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-build/dev/app/lexigrid}")"

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
own_session "$program"
begin_e2e keep "$(dirname "$program")/../e2e" Xvfb xdotool import gdbus python3
[ -x "$program" ] || fail "no program at $program"

# Presses Make and waits for the count of words in panel 0, then for some trials, and stops.
expect_words() {
  click_at 42 24
  counted() { [ "$(panel 0)" = "$1 words" ]; }
  wait_for "panel 0 to say $1 words (it says '$(panel 0)')" counted "$1"
  wait_for "50 trials" trials_at_least 50
  sleep 0.5
  click_at 42 24
  wait_for "the search to stop" settled
}

start_session
printf 'first\nsecond' >"$work/lexigrid.ini"

# First run: a list typed, Super Word chosen, the view zoomed from 16 to 24 pixels, and the
# window closed.
start_program "$program"
close_about_box
click_at 60 200
xdotool type --delay 15 "alpha beta gamma delta"
click_at 84 32 # Super Word
xdotool key ctrl+plus ctrl+plus
close_program
state="$work/config/lexigrid/state.json"
[ -s "$state" ] || fail "no state file at $state"
grep -q 'alpha beta gamma delta' "$state" || fail "the state file lacks the list: $(cat "$state")"

# Second run: the list and the choices are back, and the settings file is still the same.
start_program "$program"
close_about_box
wait_for "the status panels on the accessibility bus" find_panels
find_panels || true
expect_words 4
grep -q '"kind": "superword"' "$state" || fail "Super Word was not kept"
import -window "$window" "$out/keep-second-run.png"
echo "e2e: screenshot: $(realpath "$out/keep-second-run.png")"

# Ctrl+O, the path typed into the dialog's file name, Enter: the typed list is in no file, so the
# window asks first; Discard, and the file's words replace the list and the title names the file.
printf 'one\ttwo clues\r\nthree\r\nfour\r\nfive\r\nsix\r\n' >"$work/my list.txt"
xdotool key ctrl+o
wait_for_dialog "Open Word List" "$out/keep-open-dialog.png"
xdotool type --delay 10 "$work/my list.txt"
xdotool key Return
wait_for_dialog "Save Changes" "$out/keep-save-changes.png"
echo "e2e: screenshot: $(realpath "$out/keep-save-changes.png")"
xdotool key alt+d
wait_for "the title to name the file" window_id '^my list\.txt - Lexigrid$'
window="$(visible '^my list\.txt - Lexigrid$')"
expect_words 5
import -window "$window" "$out/keep-opened.png"
echo "e2e: screenshot: $(realpath "$out/keep-opened.png")"

# Ctrl and the wheel over the layout zoom in one step more, from 24 to 28 pixels.
xdotool mousemove --window "$window" 200 $((top + 80)) keydown ctrl click 4 keyup ctrl
close_program
grep -q '"zoom": 28' "$state" || fail "the zoom is not what Ctrl and the wheel left: $(grep zoom "$state")"
[ "$(od -An -c "$work/lexigrid.ini" | tr -s ' ')" = " f i r s t \r \n s e c o n d \r \n" ] ||
  fail "the settings file was not carried through: $(od -c "$work/lexigrid.ini")"
grep -q 'my list.txt' "$state" || fail "the state file does not name the opened file"
grep -q 'two clues' "$state" && fail "the clues of a list saved as it stands went into the state"
echo "e2e: keep test passed"
