#!/usr/bin/env bash
# Random key storms: types thousands of random keys (digits, "-", ".", "/",
# Enter, Backspace, the clearing key, the arrows and letters) into a program
# through the headless runner, seed after seed. A storm passes only when the
# run crashes nowhere, leaves no sanitizer report, never reaches the error
# trap (no key sequence may), and takes every key within the time budget,
# ending because the keys ran out or because the learner chose the menu's
# last item. A failure names the program, the seed and the key count, with
# the command that replays it.
#
#   key_storms.sh LESSON_HEADLESS PROGRAM...
#
# Environment: STORM_SEEDS (default "1 2 3 4 5 6 7 8"), STORM_KEYS (2000),
# STORM_BUDGET (seconds a storm may take before it counts as hung, default
# 300: a guard, far beyond the seconds a storm takes under the sanitizers, so
# that a machine busy with other work fails no storm), STORM_KEEP (folder for
# the trace and errors of a failed storm, default the current folder).
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 LESSON_HEADLESS PROGRAM..." >&2
  exit 2
fi
runner=$1
shift
seeds=${STORM_SEEDS:-1 2 3 4 5 6 7 8}
keys=${STORM_KEYS:-2000}
budget=${STORM_BUDGET:-300}
keep=${STORM_KEEP:-$PWD}

# Process-lifetime caches of the system libraries are not leaks (see the file).
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/sanitizer_suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
for program in "$@"; do
  for seed in $seeds; do
    trace=$work/trace
    errors=$work/errors
    started=${EPOCHREALTIME/./}
    timeout --kill-after=5 "$budget" "$runner" "$program" --random-keys "$keys" --seed "$seed" \
      --trace "$trace" >/dev/null 2>"$errors"
    status=$?
    tenths=$(((${EPOCHREALTIME/./} - started) / 100000))
    typed=$(grep -c '^key' "$trace" 2>/dev/null || true)
    typed=${typed:-0}
    last=$(tail -n 1 "$trace" 2>/dev/null | cut -f1)
    why=""
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
      why="hang: not done within ${budget} s (the trace shows $typed of $keys keys)"
    elif grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$errors"; then
      why="sanitizer report (exit status $status)"
    elif grep -q '^trap' "$trace"; then
      why="error trap reached: $(grep -m1 '^trap' "$trace" | tr '\t' ' ') after $typed keys"
    elif [ "$status" -eq 3 ]; then
      why="error trap reached (exit status 3) after $typed keys"
    elif [ "$status" -ne 0 ]; then
      if [ "$status" -gt 128 ]; then
        why="crashed with signal $((status - 128)) after $typed keys"
      else
        why="exit status $status after $typed keys"
      fi
    elif [ "$last" != "end" ] && [ "$last" != "exit" ]; then
      why="the run stopped without 'end' or 'exit' (last event: ${last:-none})"
    fi
    summary="$program seed $seed: $typed of $keys keys, ended by ${last:-nothing}, $((tenths / 10)).$((tenths % 10)) s"
    if [ -z "$why" ]; then
      echo "ok    $summary"
      continue
    fi
    failures=$((failures + 1))
    saved=$keep/key_storm_${program}_seed${seed}
    cp "$trace" "$saved.trace" 2>/dev/null
    cp "$errors" "$saved.errors"
    echo "FAIL  $program seed $seed, $keys random keys: $why"
    echo "      replay: $runner $program --random-keys $keys --seed $seed --trace -"
    echo "      trace and errors kept in $saved.trace, $saved.errors"
    if [ -s "$errors" ]; then
      echo "      first error lines:"
      head -n 25 "$errors" | sed 's/^/        /'
    fi
    # A program that hangs once would hang again: spare the other seeds' budgets.
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then break; fi
  done
done
if [ "$failures" -gt 0 ]; then
  echo "$failures storm(s) failed"
  exit 1
fi
