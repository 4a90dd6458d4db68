#!/bin/sh
# The time of one whole playthrough (tests/transcripts/playthrough) in plain
# mode with the virtual clock: the lines the transcript types are worked out
# once, then the game is run on them again and again.
#
#   bench/playthrough.sh [BUILD_DIR] [SEED] [RUNS]
#
# BUILD_DIR defaults to build, SEED to 1, RUNS to 50.  Prints the mean time
# of one run in milliseconds, timed by hyperfine when it is installed and by
# a loop of runs otherwise.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
seed=${2:-1}
runs=${3:-50}
game="$build/talvino"
tool="$build/talvino_situacion"
for f in "$game" "$tool"; do
    [ -x "$f" ] || { echo "no $f: build the game first" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tlv-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
cat > "$work/seed.tlvt" <<EOT
args: --seed=$seed --virtual-clock
include: $here/tests/transcripts/playthrough/solution.tlvs
EOT
python3 "$here/tests/transcripts/run_transcript.py" "$game" "$work/seed.tlvt" "$tool" \
    --inputs-out "$work/input" > "$work/check" || { cat "$work/check" >&2; exit 1; }
lines=$(wc -l < "$work/input")
mkdir "$work/run"
cd "$work/run"
# The play ends at the end menu with status 1.
play() { "$game" --plain --seed="$seed" --virtual-clock < "$work/input" > /dev/null || [ $? -eq 1 ]; }

if command -v hyperfine > /dev/null 2>&1; then
    hyperfine --warmup 3 --runs "$runs" --ignore-failure --export-json "$work/h.json" \
        "'$game' --plain --seed=$seed --virtual-clock < '$work/input'" > /dev/null 2> "$work/hyperfine"
    mean=$(python3 -c 'import json,sys; print("%.2f" % (1000 * json.load(open(sys.argv[1]))["results"][0]["mean"]))' "$work/h.json")
else
    play; play; play
    start=$(python3 -c 'import time; print(time.perf_counter())')
    i=0
    while [ $i -lt "$runs" ]; do play; i=$((i + 1)); done
    mean=$(python3 -c 'import sys,time; print("%.2f" % ((time.perf_counter() - float(sys.argv[1])) * 1000 / int(sys.argv[2])))' "$start" "$runs")
fi
echo "playthrough (seed $seed, $lines lines typed): $mean ms per run, mean of $runs"
