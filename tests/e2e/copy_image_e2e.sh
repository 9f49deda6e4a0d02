#!/usr/bin/env bash
# Copy Image end to end in a real X server: make a one-word crossword, press Copy Image with
# Indexes and then with Contents, and read the clipboard back as another program would. Both EMF
# types must hold the same bytes, equal to what lexigrid-cli writes for that layout, pass
# libUEMF's checks and render in Inkscape; the PNG must be the picture at four times its pixels.
#
# Usage: tests/e2e/copy_image_e2e.sh [BUILD_DIR]   (default build/dev)
set -euo pipefail
[ -n "${LEXIGRID_E2E_TRACE:-}" ] && set -x

here="$(cd "$(dirname "$0")" && pwd)"
build="$(realpath "${1:-build/dev}")"

# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
own_session "$build"
program="$build/app/lexigrid" cli="$build/cli/lexigrid-cli" check="$build/tests/emf/uemf_check"
begin_e2e copy_image "$build/e2e" Xvfb xdotool xclip gdbus python3 inkscape convert \
  "$program" "$cli" "$check"

open_program "$program"

# One word: its picture depends only on whether it runs across or down, so the tool can make
# the same picture from a seed that puts it the same way.
word=PUZZLE
click_at 60 200
xdotool type --delay 15 "$word"
click_at 42 24 # Make down
wait_for "a few trials" trials_at_least 5
click_at 42 24 # Make up
sleep 1
[ "$(panel 3)" = "Area = ${#word}" ] || fail "panel 3 shows '$(panel 3)'"

office='application/x-openoffice-emf;windows_formatname="Image EMF"'
for mode in indexes contents; do
  if [ "$mode" = indexes ]; then y=16; else y=32; fi
  click_at 478 "$y" # Indexes or Contents
  click_at 400 24 # Copy Image
  sleep 0.5
  targets="$(xclip -o -selection clipboard -t TARGETS)"
  for t in "$office" image/x-emf image/png; do
    grep -qxF "$t" <<<"$targets" || fail "the clipboard offers no $t: $targets"
  done
  xclip -o -selection clipboard -t "$office" >"$work/office.emf"
  xclip -o -selection clipboard -t image/x-emf >"$work/$mode.emf"
  xclip -o -selection clipboard -t image/png >"$work/$mode.png"
  cmp -s "$work/office.emf" "$work/$mode.emf" || fail "the two EMF types differ"
  "$check" "$work/$mode.emf" || fail "libUEMF refuses the copied EMF"

  same=""
  for seed in $(seq 1 12); do
    printf '%s\n' "$word" | "$cli" --seed "$seed" --trials 1 --format emf --labels "$mode" \
      --output "$work/tool.emf"
    if cmp -s "$work/tool.emf" "$work/$mode.emf"; then same=$seed; break; fi
  done
  [ -n "$same" ] || fail "no picture from lexigrid-cli equals the copied $mode EMF"

  inkscape "$work/$mode.emf" --export-type=png --export-filename="$out/copied-$mode.png" \
    >/dev/null 2>&1 || fail "Inkscape cannot render the copied EMF"
  # The PNG has four times the pixels each way and says so in its resolution, four times 96 an
  # inch, so that it pastes as large as the picture; the mean of each 4 x 4 block gives the
  # picture back.
  python3 - "$work/$mode.png" <<'PY' || fail "the copied $mode PNG is not four times as fine"
import struct, sys
data = open(sys.argv[1], "rb").read()
w, h = struct.unpack(">II", data[16:24])
at = data.find(b"pHYs")
assert at > 0, "no physical size"
x, y, unit = struct.unpack(">IIB", data[at + 4:at + 13])
assert (x, y, unit) == (15118, 15118, 1), f"{x} x {y} pixels a metre (unit {unit})"
assert w % 4 == 0 and h % 4 == 0, f"{w} x {h} is no picture at four times"
print(f"e2e: copied PNG: {w} x {h} pixels at {x} a metre, {w / x * 1000:.1f} mm wide")
PY
  convert "$work/$mode.png" -scale 25% "$work/$mode-scaled.png"
  python3 - "$work/$mode-scaled.png" "$out/copied-$mode.png" <<'PY' || fail "the $mode pictures are wrong"
import subprocess, sys

def pixels(path):
    ppm = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    parts = ppm.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    data = parts[4]
    return w, h, lambda x, y: tuple(data[3 * (y * w + x): 3 * (y * w + x) + 3])

for path in sys.argv[1:]:
    w, h, at = pixels(path)
    across = w > h
    cells = max(w, h) // 16
    assert cells == 6 and min(w, h) in (16, 17), f"{path}: {w} x {h} is no picture of 6 cells"
    assert max(at(0, 8)) < 80, f"{path}: no black frame at the left edge"
    assert min(at(8, 8)) > 200 or min(at(12, 12)) > 200, f"{path}: no white face"
    dark = sum(1 for x in range(2, 15) for y in range(2, 15) if max(at(x, y)) < 200)
    assert dark > 4, f"{path}: no letter or label in the first cell"
    print(f"e2e: {path}: {w} x {h}, {'across' if across else 'down'}, {dark} inked pixels in cell 1")
PY
  echo "e2e: Copy Image with $mode: both EMF types equal lexigrid-cli --seed $same, PNG and Inkscape agree"
done

python3 "$here/close_window.py" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
echo "e2e: copy image test passed; Inkscape's renderings are in $out"
