# Sourced by the real-window tests: starts an X server of the test's own and
# waits until it takes clients.
#   start_xvfb SCREEN CLIENT   SCREEN e.g. 1920x1080x24, CLIENT the tests'
#                              window-client; needs $work, a scratch folder;
#                              sets $xvfb to the server's process and exports
#                              DISPLAY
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
start_xvfb() {
  local screen=$1 client=$2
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
