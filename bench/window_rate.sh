#!/usr/bin/env bash
# The window's search rate against the command-line tool's for the same 40-word list and kind:
# trials per second as panel 1 counts them over a timed run, and as lexigrid-cli runs them.
# The window pays for a message visit and a status text before every trial; it should keep at
# least half the headless rate. Figures are for people to read; nothing is asserted.
#
# Usage: bench/window_rate.sh [BUILD_DIR] [crossword|superword] [SECONDS] [WORD_LIST]
#        (defaults: build/release crossword 10, and a built-in list of 40 words)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build/release}")"
kind="${2:-crossword}"
seconds="${3:-10}"
list="${4:-}"

if [ -z "${LEXIGRID_BENCH_SESSION:-}" ]; then
  LEXIGRID_BENCH_SESSION=1 exec dbus-run-session -- "$0" "$build" "$kind" "$seconds" "$list"
fi

program="$build/app/lexigrid" cli="$build/cli/lexigrid-cli"
for f in "$program" "$cli"; do
  [ -x "$f" ] || { echo "window_rate: no $f (build it: cmake --preset release && cmake --build --preset release)"; exit 1; }
done

# shellcheck source=tests/e2e/x_session.sh
source "$root/tests/e2e/x_session.sh"
fail() {
  echo "window_rate: $*" >&2
  exit 1
}
trap stop_session EXIT
start_session

if [ -z "$list" ]; then
  list="$work/words40.txt"
  printf '%s\n' anchor basket bridge candle castle copper desert dragon engine falcon forest \
    garden glacier hammer harbor island jungle kettle ladder lantern marble meadow mirror needle \
    orchard palace parrot pepper pillow pirate planet pocket rabbit saddle silver spider temple \
    thunder velvet window >"$list"
fi
words="$(tr -s '[:space:]' ' ' <"$list")"
count="$(wc -w <<<"$words")"

now() { date +%s.%N; }
rate() { awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%.1f", n / (b - a) }'; }

# The headless rate: a short run to size a run of about the same length as the window's.
t0="$(now)"
"$cli" --kind "$kind" --trials 1000 "$list" >/dev/null
t1="$(now)"
n="$(awk -v a="$t0" -v b="$t1" -v s="$seconds" 'BEGIN { n = int(1000 * s / (b - a)); print (n < 1000 ? 1000 : n) }')"
t0="$(now)"
"$cli" --kind "$kind" --trials "$n" "$list" >/dev/null
t1="$(now)"
cli_rate="$(rate "$n" "$t0" "$t1")"

# The window's rate: panel 1 read over the accessibility bus at the start and end of the run.
start_program "$program"
close_about_box
wait_for "the status panels" find_panels
find_panels || true
click_at 60 200
xdotool type --delay 5 "$words"
[ "$kind" = superword ] && click_at 84 32 # Super Word
click_at 42 24 # Make down
started() { [ "$(panel 0)" = "$count words" ] && [[ "$(trials)" =~ ^[0-9]+$ ]]; }
wait_for "the search to start" started
m0="$(trials)" t0="$(now)"
sleep "$seconds"
m1="$(trials)" t1="$(now)"
click_at 42 24 # Make up
window_rate="$(rate "$((m1 - m0))" "$t0" "$t1")"

echo "list: $count words, kind: $kind, build: $build"
echo "lexigrid-cli: $n trials, $cli_rate trials/s"
echo "window:       $((m1 - m0)) trials in ${seconds} s, $window_rate trials/s"
awk -v w="$window_rate" -v c="$cli_rate" 'BEGIN { printf "window / headless: %.2f\n", w / c }'
