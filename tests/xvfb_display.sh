# Sourced by the real-window tests: starts an X server of the test's own on a
# display it picks itself (so tests run side by side never share one), and
# waits until it takes clients.
#   start_xvfb SCREEN   e.g. 1920x1080x24; needs $work, a scratch folder;
#                       sets $xvfb to the server's process and exports DISPLAY
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
  fi
  export DISPLAY=:$(head -n 1 "$work/display")
}
