#!/usr/bin/env bash
# The largest inputs the tool accepts, and a few just past them: how long each takes, how much
# memory it holds at its peak, and how long a signal takes to end it. Figures are for people to
# read; nothing is asserted.
#
# Usage: bench/worst_inputs.sh [BUILD_DIR]   (default: build/release)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build/release}")"
cli="$build/cli/lexigrid-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'EOF'
import json, random, sys
work = sys.argv[1]
r = random.Random(1)
def words(count, length):
    return "\n".join("".join(r.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(length))
                     for _ in range(count)) + "\n"
open(f"{work}/avoid-10000x98.txt", "w").write(words(10000, 98))
open(f"{work}/avoid-100000x8.txt", "w").write(words(100000, 8))
# A JSON object of 100,000 keys, which the book's reader checks for twins.
keys = ", ".join(f'"k{i}": 0' for i in range(100000))
open(f"{work}/keys.lexibook", "w").write('{"lexibook": 1, "puzzles": [], "x": {' + keys + '}}')
EOF

# Runs the tool; prints the wall time, the peak memory and the first line it said.
run() {
  local name="$1"
  shift
  /usr/bin/time -o "$work/time" -f "%e s, %M KB" "$cli" "$@" >/dev/null 2>"$work/err" || true
  printf '%-48s %-18s %s\n' "$name" "$(tail -1 "$work/time")" "$(head -1 "$work/err" | cut -c1-100)"
}

# Sends a signal after a second; prints how long the tool took to end after it.
stopped() {
  local name="$1"
  shift
  "$cli" "$@" >/dev/null 2>"$work/err" &
  local pid=$!
  sleep 1
  local start
  start=$(date +%s.%N)
  kill -INT "$pid"
  wait "$pid" || true
  printf '%-48s %.2f s after SIGINT\n' "$name" "$(echo "$(date +%s.%N) - $start" | bc)"
}

words="$root/samples/words100.txt"
run "word search 98x98, 10,000 avoided of 98, 1 trial" --kind superword --size 98x98 --seed 1 \
  --trials 1 --threads 1 --avoid "$work/avoid-10000x98.txt" "$root/samples/words10.txt"
stopped "the same, searching, then SIGINT" --kind superword --size 98x98 --seed 1 --seconds 600 \
  --threads 2 --avoid "$work/avoid-10000x98.txt" "$root/samples/words10.txt"
run "100,000 words to avoid (refused)" --kind superword --avoid "$work/avoid-100000x8.txt" "$words"
truncate -s 3G "$work/huge.txt"
run "a 3 GB shape file (refused by its size)" --kind superword --shape "$work/huge.txt" "$words"
run "a book file of 100,000 keys (refused)" --book "$work/out.lexibook" "$work/keys.lexibook"

# The largest book file the reader takes: one puzzle of 100 words with clues, copied until the
# file is near its 64 MB.
"$cli" --book "$work/one.lexibook" --seed 1 --search classic --trials 20 "$words" 2>/dev/null
python3 - "$work" <<'EOF'
import json, sys
work = sys.argv[1]
book = json.load(open(f"{work}/one.lexibook"))
puzzle = book["puzzles"][0]
puzzle["clues"] = {w: ("a clue " * 40)[:249] for w in puzzle["words"]}
one = len(json.dumps(puzzle))
book["puzzles"] = [puzzle] * min(10000, (63 << 20) // one)
open(f"{work}/big.lexibook", "w").write(json.dumps(book))
print(f"{len(book['puzzles'])} puzzles of 100 words with clues")
EOF
ls -l "$work/big.lexibook" | awk '{printf "%.1f MB\n", $5 / 1048576}'
run "that book, read and written again" --book "$work/again.lexibook" "$work/big.lexibook"
stopped "that book, then SIGINT" --replace --book "$work/again.lexibook" "$work/big.lexibook"

# The most puzzles and words a book file takes in about as many bytes: the same puzzle with clues
# of one letter, as many times as the file holds, each word and clue a few bytes of the file but
# a string of its own in memory.
python3 - "$work" <<'EOF2'
import json, sys
work = sys.argv[1]
book = json.load(open(f"{work}/one.lexibook"))
puzzle = book["puzzles"][0]
puzzle["clues"] = {w: "a" for w in puzzle["words"]}
one = len(json.dumps(puzzle))
book["puzzles"] = [puzzle] * min(10000, (63 << 20) // one)
open(f"{work}/many.lexibook", "w").write(json.dumps(book))
print(f"{len(book['puzzles'])} puzzles of 100 words with clues of one letter")
EOF2
ls -l "$work/many.lexibook" | awk '{printf "%.1f MB\n", $5 / 1048576}'
run "that book, read and written again" --replace --book "$work/again.lexibook" \
  "$work/many.lexibook"
