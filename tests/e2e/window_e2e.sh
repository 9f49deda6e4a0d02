#!/usr/bin/env bash
# The program end to end in a real X server, driven like a person would: close the About box
# with Enter, type a word list, press Make, press it again, press Copy Text, read the clipboard.
# The status bar is read the way a screen reader reads it, over the accessibility bus. Leaves a
# screenshot of the window and prints its path.
#
# Usage: tests/e2e/window_e2e.sh [PROGRAM]   (default build/dev/app/lexigrid)
set -euo pipefail
[ -n "${LEXIGRID_E2E_TRACE:-}" ] && set -x

here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-build/dev/app/lexigrid}")"

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
own_session "$program"
begin_e2e window "$(dirname "$program")/../e2e" Xvfb xdotool xclip import gdbus python3
[ -x "$program" ] || fail "no program at $program"

start_session
printf 'first\nsecond' >"$work/lexigrid.ini"
start_program "$program"

# At start the About box is the only window shown; Enter closes it and the main window follows.
wait_for "the About box" window_id '^About$'
[ -z "$(visible '^Lexigrid$')" ] || fail "the main window is shown before the About box is closed"
close_about_box
window_id '^About$' && fail "Enter did not close the About box"
wait_for "the status panels on the accessibility bus" find_panels
find_panels || true

words=(zebra horse camel otter panda tiger whale snake eagle moose llama bison)
click_at 60 200
xdotool type --delay 15 "${words[*]}"
make_and_stop 50

click_at 308 24 # Copy Text
sleep 0.5
xclip -o -selection clipboard >"$work/copied.txt" || fail "nothing on the clipboard"

# The status bar.
p0="$(panel 0)" p1="$(panel 1)" p2="$(panel 2)" p3="$(panel 3)"
echo "e2e: status bar: [$p0] [$p1] [$p2] [$p3]"
[ "$p0" = "${#words[@]} words" ] || fail "panel 0 shows '$p0'"
[[ "$p1" =~ ^\[[0-9]+\]$ ]] || fail "panel 1 shows '$p1'"
[[ "$p2" =~ ^[0-9]+\ intersections$ ]] || fail "panel 2 shows '$p2'"
[[ "$p3" =~ ^Area\ =\ [0-9]+$ ]] || fail "panel 3 shows '$p3'"
# Stopping is at once: the count no longer moves.
sleep 1
[ "$(panel 1)" = "$p1" ] || fail "the search went on after Make was released"

# The clipboard's text: a blank crossword of R rows and C columns of cells is 2R + 1 lines of
# 3C + 1 characters, each ending in CR LF; every word's label appears exactly once, and no letter
# of the solution shows.
python3 - "$work/copied.txt" "${#words[@]}" "${p3#Area = }" <<'PY' || fail "the copied text does not match the layout"
import sys
text = open(sys.argv[1], "rb").read().decode("utf-8")
count, area = int(sys.argv[2]), int(sys.argv[3])
assert text.endswith("\r\n"), "the last line has no CR LF"
lines = text[:-2].split("\r\n")
width = len(lines[0])
assert all(len(l) == width for l in lines), "lines of different lengths"
assert len(lines) % 2 == 1 and width % 3 == 1, "not a picture of whole cells"
rows, cols = (len(lines) - 1) // 2, (width - 1) // 3
assert rows * cols == area, f"{rows} x {cols} cells but the status bar says area {area}"
labels = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"[:count]
for label in labels:
    assert text.count(label) == 1, f"label {label} appears {text.count(label)} times"
assert all(c in labels or c in " '?`.|,-+\r\n" for c in text), "a character that is no box or label"
print(f"e2e: copied text: {rows} x {cols} cells, labels {labels} once each")
PY

import -window "$window" "$out/window.png"
echo "e2e: screenshot: $(realpath "$out/window.png")"

# Closing the window ends the program, which writes its settings back with CR LF.
close_program
[ "$(od -An -c "$work/lexigrid.ini" | tr -s ' ')" = " f i r s t \r \n s e c o n d \r \n" ] ||
  fail "the settings file was not carried through: $(od -c "$work/lexigrid.ini")"
echo "e2e: window test passed"
