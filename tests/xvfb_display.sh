# Sourced by the real-window tests: what each needs to run a program in a
# window on an X server of its own.
#   begin_window_test [TOOL...]
#       skips the test (status 77) where Xvfb or a TOOL is not installed;
#       makes $work, a scratch folder; on exit ends the program ($pid), runs
#       `end_test_extras` where the test defines it, ends the server and
#       removes $work
#   start_xvfb SCREEN CLIENT   SCREEN e.g. 1920x1080x24, CLIENT the tests'
#                              window-client: starts the server and waits
#                              until it takes clients; sets $xvfb to the
#                              server's process and exports DISPLAY
#   open_window PROGRAM
#       starts PROGRAM, its output in $work/program.log; sets $pid, and
#       $window once its window is up (within 120 s, a guard, or the test fails)
#   wait_at_rest PID
#       waits until the process rests (its page drawn, waiting for a key):
#       its main thread ran under 5% of a third of a second, however long a
#       busy machine makes its start take (a guard of a minute)
#
# The server picks its display itself (-displayfd): the first number no
# other X server on the machine holds, found by binding its sockets, so
# tests run side by side, and servers others start and stop, never share
# one. It writes the number once it listens.
#
# It never resets (-noreset), as a desktop's X server never does. Left to
# itself, Xvfb resets whenever its last client leaves, and a client that
# connects while it resets is dropped: a window test that closes one program
# and starts the next ("cannot open the display", "no window appeared")
# loses that race now and then on a busy machine.
begin_window_test() {
  local tool
  for tool in Xvfb "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
  work=$(mktemp -d)
  xvfb=""
  pid=""
  trap end_window_test EXIT
}

end_window_test() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null; fi
  if declare -F end_test_extras >/dev/null; then end_test_extras; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
  rm -rf "$work"
}

start_xvfb() {
  local screen=$1 client=$2
  window_client=$client
  Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  # Until it has written its number (in one piece), or has ended without one.
  while [ ! -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; do sleep 0.05; done
  if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb ended before it took clients"
    cat "$work/xvfb.log"
    exit 1
  fi
  export DISPLAY=:$(head -n 1 "$work/display")
  # A client it takes: the display the tests' programs open.
  if ! "$client" display; then
    echo "FAIL: Xvfb on $DISPLAY takes no client"
    cat "$work/xvfb.log"
    exit 1
  fi
}

wait_at_rest() {
  local pid=$1 before now deadline=$((SECONDS + 60))
  read -r before _ 2>/dev/null <"/proc/$pid/schedstat" || return 0
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.3
    read -r now _ 2>/dev/null <"/proc/$pid/schedstat" || return 0
    [ $((now - before)) -lt 15000000 ] && return 0
    before=$now
  done
}

open_window() {
  "$1" >"$work/program.log" 2>&1 &
  pid=$!
  if ! window=$("$window_client" wait "$pid" 120); then
    echo "FAIL: no window appeared"
    cat "$work/program.log"
    exit 1
  fi
}
