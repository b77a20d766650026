#!/usr/bin/env bash
# Started without a display, a program says so on one line of standard error
# and ends with status 1, instead of waiting for keys in a window nobody can
# see: one still running after a guard of two minutes (far beyond the tenth of
# a second it takes, so that a busy machine fails nothing that holds) has
# hung.
#
#   no_display.sh PROGRAM
#
# PROGRAM is a program's executable; its name begins the message. Exits 77
# (skipped) on a machine whose console could show the window itself (a DRM
# device the test may open).
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
program=$1
name=$(basename "$program")
guard_seconds=120

for card in /dev/dri/card*; do
  if [ -r "$card" ] && [ -w "$card" ]; then
    echo "SKIP: $card could show a window on the console"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }
t0=$(now_us)
env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
  timeout "$guard_seconds" "$program" >"$work/out" 2>"$work/err" </dev/null
status=$?
elapsed=$((($(now_us) - t0) / 1000))

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expected="$name: no display to open a window on (start it from a desktop session, or set DISPLAY); lesson-headless draws pages without one"
echo "exit status $status after $elapsed ms"
if [ "$status" -eq 124 ]; then
  fail "it still ran $guard_seconds s after it started"
elif [ "$status" -ne 1 ]; then
  fail "exit status $status, not 1"
fi
if [ "$(cat "$work/err")" != "$expected" ]; then
  fail "standard error is not the one line expected:"
  cat "$work/err"
fi
[ ! -s "$work/out" ] || fail "it wrote to standard output: $(head -c 200 "$work/out")"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the program said there is no display and ended"
