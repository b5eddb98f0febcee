#!/usr/bin/env bash
# Times starts from the window to their first request with kestrune-startbench
# (see bench/startbench/main.cpp), and with --baseline the same bench of
# another build right after each run, round by round, so that a change is
# measured in the same conditions. Prints every run's lines, then per build
# and list length the median of the rounds' medians.
#
# Usage: bench/startlatency.sh [--rounds N] [--baseline PROGRAM] [-- BENCH-ARGUMENTS]
#   --rounds    runs of each build, taking turns (default 2)
#   --baseline  another kestrune-startbench, built from an earlier commit
#   everything after -- goes to both benches as it is, such as
#   "--repeats 3 --batch 100 10 100000" (their defaults: 5, 100, and the
#   lengths 10, 10000 and 100000; about 2.5 minutes a run)
# Builds kestrune-startbench into $KESTRUNE_BUILD_DIR (default: build/), unless
# $KESTRUNE_STARTBENCH names a kestrune-startbench program to use as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/bench-common.sh
source bench/bench-common.sh

rounds=2
baseline=
usage="usage: $0 [--rounds N] [--baseline PROGRAM] [-- BENCH-ARGUMENTS]"
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds)   rounds=$2; shift 2 ;;
    --baseline) baseline=$(realpath "$2"); shift 2 ;;
    --)         shift; break ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
bench_arguments=("$@")

if [ -n "${KESTRUNE_STARTBENCH:-}" ]; then
  bench_bin=$(realpath "$KESTRUNE_STARTBENCH")
else
  bench_bin=$(build_target kestrune-startbench bench/startbench/kestrune-startbench)
fi
if [ -n "$baseline" ] && [ ! -x "$baseline" ]; then
  echo "no baseline program at $baseline" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-startlatency.XXXXXX")
trap 'rm -rf "$work"' EXIT
: > "$work/values.txt"

# run LABEL PROGRAM: one run, its lines shown and its medians kept as
# "<label> <entries> <case> <ms>".
run() {
  local label=$1 program=$2 status=0
  "$program" "${bench_arguments[@]}" > "$work/out.txt" 2> "$work/err.txt" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$label exited with $status:" >&2
    tail -n 20 "$work/err.txt" >&2
    exit 1
  fi
  sed "s/^/$label: /" "$work/out.txt"
  awk -v label="$label" '
    / entries: new download / { n = 0; for (i = 1; i <= NF; i++) if ($i == "median") m[++n] = $(i + 1)
                                print label, $1, "new", m[1]; print label, $1, "saving", m[2] }
    / entries: batch of /     { for (i = 1; i <= NF; i++) if ($i == "median") print label, $1, "batch", $(i + 1) }' \
    "$work/out.txt" >> "$work/values.txt"
}

for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  run current "$bench_bin"
  if [ -n "$baseline" ]; then
    run baseline "$baseline"
  fi
done

echo
echo "Medians of $rounds rounds, milliseconds from the click to the first request:"
printf '%-9s %8s %14s %16s %10s\n' build entries "new download" "during a save" batch
sort -k1,1 -k2,2n -k3,3 -k4,4n "$work/values.txt" |
  awk '{ key = $1 " " $2 " " $3; value[key, ++count[key]] = $4 }
       END { for (key in count) { c = count[key]
                                  print key, c % 2 ? value[key, (c + 1) / 2] : (value[key, c / 2] + value[key, c / 2 + 1]) / 2 } }' |
  awk 'function shown(value) { return value == "" ? "-" : sprintf("%.1f", value) }
       { cell[$1 " " $2, $3] = $4; rows[$1 " " $2] }
       END { for (row in rows) { split(row, part, " ")
                                 printf "%-9s %8s %14s %16s %10s\n", part[1], part[2], shown(cell[row, "new"]),
                                        shown(cell[row, "saving"]), shown(cell[row, "batch"]) } }' |
  sort -k2,2n -k1,1r
