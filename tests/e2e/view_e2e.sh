#!/usr/bin/env bash
# The view end to end in a real X server: make a crossword and then a word search by typing and
# clicking, stop each, press Copy Text, and compare the view on the screen with the copied text.
# Leaves a screenshot of each and prints their paths.
#
# Usage: tests/e2e/view_e2e.sh [PROGRAM]   (default build/dev/app/lexigrid)
set -euo pipefail
[ -n "${LEXIGRID_E2E_TRACE:-}" ] && set -x

here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-build/dev/app/lexigrid}")"

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
own_session "$program"
begin_e2e view "$(dirname "$program")/../e2e" Xvfb xdotool xclip import convert gdbus python3

open_program "$program"

click_at 60 200
xdotool type --delay 15 "cat tea eat ant tan net ten"
for kind in crossword superword; do
  if [ "$kind" = crossword ]; then
    click_at 86 16 # Cross Word
  else
    # Four words that make the most intersections as a ring around one empty cell, which the
    # fill must show.
    click_at 60 200
    xdotool key ctrl+a
    xdotool type --delay 15 "abc adg cfi ghi"
    click_at 86 32  # Super Word
    click_at 170 32 # Intersections
  fi
  make_and_stop 40
  click_at 308 24 # Copy Text
  sleep 0.5
  xclip -o -selection clipboard >"$work/$kind.txt" || fail "nothing on the clipboard"
  import -window "$window" "$out/view-$kind.png"
  echo "e2e: screenshot: $(realpath "$out/view-$kind.png")"
  python3 "$here/view_check.py" "$out/view-$kind.png" "$work/$kind.txt" "$kind" 158 $((top + 47)) ||
    fail "the $kind on the screen is not the copied one"
done

python3 "$here/close_window.py" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
echo "e2e: view test passed"
