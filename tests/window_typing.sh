#!/usr/bin/env bash
# Typing into the real window on a virtual X server, with keys pressed on the
# server's keyboard (xdotool), as a learner types them.
#
#   window_typing.sh plain PROGRAMS WINDOW_CLIENT
#     A key that types a full-width "２" and Enter open item 2 of the main
#     menu, as "2" and Enter do, and so do the keypad's 2 and Enter with Num
#     Lock on.
#   window_typing.sh ibus|fcitx PROGRAMS WINDOW_CLIENT
#     With an input method running and switched to kana mode (IBus or Fcitx 5,
#     each with Mozc), digits, Enter and any key do what they do without it:
#     "2" and Enter open item 2 at once, a letter ends a step pause, and the
#     arrow keys move a figure. The input method takes the window's focus but
#     is given no key.
#
# PROGRAMS is the folder of the programs' executables (Hestira: item 2 is a
# bar of choices, section 1, page 1 waits for a key; Mondrec: section 1,
# page 1 moves a triangle's apex with the arrow keys), WINDOW_CLIENT the
# tests' tiny X client. Starts its own Xvfb (and for the input method its own
# session bus and home) and stops them afterwards. Exits 77 (skipped) without Xvfb, xdotool or xmodmap, or without the
# input method and its Mozc. Mozc will not run as root, so run as root an
# input method's check runs as the user nobody.
set -uo pipefail

case "${1:-}" in
  plain | ibus | fcitx) ;;
  *) set -- usage ;;
esac
if [ $# -ne 3 ]; then
  echo "usage: $0 plain|ibus|fcitx PROGRAMS WINDOW_CLIENT" >&2
  exit 2
fi
mode=$1
programs=$2
client=$3
# How long the check waits for what it needs (an input method to start or
# switch on, a program to come to rest, a picture to show) before it fails: a
# guard, many times what each takes on a quiet machine, so that a machine busy
# with other work fails nothing that holds.
guard_seconds=60

for tool in Xvfb xdotool xmodmap; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
if [ "$mode" != plain ]; then
  if [ "$mode" = ibus ]; then
    needed=(ibus-daemon ibus /usr/lib/ibus-mozc/ibus-engine-mozc)
  else
    needed=(fcitx5 fcitx5-remote /usr/lib/x86_64-linux-gnu/fcitx5/fcitx5-mozc.so)
  fi
  for tool in "${needed[@]}" dbus-run-session dbus-monitor; do
    if ! command -v "$tool" >/dev/null && [ ! -e "$tool" ]; then
      echo "SKIP: $tool is not installed (the $mode check needs it, its Mozc and dbus)"
      exit 77
    fi
  done
  if [ "$(id -u)" -eq 0 ]; then
    # Mozc refuses to run as root: copy the script and the programs where
    # nobody can read them and run the check as nobody.
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    cp "$0" "$(dirname "$0")/xvfb_display.sh" "$programs/hestira" "$programs/mondrec" "$client" "$stage/"
    chmod -R a+rX "$stage"
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
      bash "$stage/$(basename "$0")" "$mode" "$stage" "$stage/$(basename "$client")"
    exit $?
  fi
  if [ -z "${WINDOW_TYPING_SESSION:-}" ]; then
    # A session bus and a home of its own, which the input method and the
    # program share; the user's own input method settings stay untouched.
    home=$(mktemp -d)
    # The input method's helpers (Mozc's server, services the bus started)
    # outlive the session: end the ones this check started, known by the
    # home they were given.
    end_helpers() {
      local helper
      for helper in $(pgrep -u "$(id -u)"); do
        [ "$helper" -ne $$ ] || continue
        { tr '\0' '\n' <"/proc/$helper/environ"; } 2>/dev/null | grep -qxF "HOME=$home" && kill "$helper" 2>/dev/null
      done
    }
    trap 'end_helpers; rm -rf "$home"' EXIT
    mkdir -p "$home/.config/mozc" "$home/.config/fcitx5" "$home/.cache" "$home/run"
    chmod 700 "$home/run"
    # IBus: Mozc on in kana mode from the start.
    cat >"$home/.config/mozc/ibus_config.textproto" <<'END'
engines {
  name: "mozc-jp"
  longname: "Mozc"
  layout: "default"
  rank: 80
}
active_on_launch: True
END
    # Fcitx 5: Mozc the input method that switching on gives.
    cat >"$home/.config/fcitx5/profile" <<'END'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
END
    # The bus and the services it starts write to a log of their own.
    printf '#!/bin/sh\nexec dbus-daemon "$@" >>"%s/bus.log" 2>&1\n' "$home" >"$home/bus-daemon"
    chmod +x "$home/bus-daemon"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run \
      WINDOW_TYPING_SESSION=1 dbus-run-session --dbus-daemon="$home/bus-daemon" -- bash "$0" "$@"
    exit $?
  fi
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The input method ended with the check (end_window_test runs this).
end_test_extras() {
  [ -n "${input_method_running:-}" ] || return 0
  if [ "$mode" = ibus ]; then ibus exit >/dev/null 2>&1; else fcitx5-remote -e >/dev/null 2>&1; fi
}

source "$(dirname "$0")/xvfb_display.sh"
begin_window_test
start_xvfb 1280x800x24 "$client"

# Starts programs/$1 and gives its window the keyboard; with an input method,
# waits until the input method has taken the window's focus (the keys would
# go to it from then on); then waits until the program rests at its first
# page: showing `$2` where given (its pictures from an earlier start), else
# settled. Leaves its pictures in `shown`.
start_program() {
  local known=${2:-} start
  for start in 1 2; do
    open_window "$programs/$1"
    # No window manager gives the window the keyboard: the learner's click.
    xdotool windowfocus --sync "$window"
    # Fcitx starts every window with the input method off: switched on, Mozc
    # is in kana mode. It switches the window's input context, which Fcitx
    # makes once the program asks for it: until it says it is on (2).
    [ -n "${input_method_running:-}" ] && [ "$mode" = fcitx ] || break
    local deadline=$((SECONDS + guard_seconds))
    until [ "$(fcitx5-remote)" = 2 ] || [ "$SECONDS" -ge "$deadline" ]; do
      fcitx5-remote -o
      sleep 0.1
    done
    [ "$(fcitx5-remote)" != 2 ] || break
    # Without it on, the check would prove nothing: once more, from the
    # program's start, before the check fails.
    input_method_state
    if [ "$start" = 2 ]; then
      fail "Fcitx did not switch on for the window within $guard_seconds s, twice"
      exit 1
    fi
    echo "Fcitx did not switch on for the window within $guard_seconds s: $1 started again"
    stop_program
  done
  if [ -n "${input_method_running:-}" ]; then
    programs_met=$((programs_met + 1))
    # A program that never meets the input method fails at the end.
    wait_for_calls FocusIn "$programs_met" "$guard_seconds" || echo "the input method has not taken the window's focus"
  fi
  if [ -n "$known" ]; then
    shows "$known" ||
      fail "$1 does not show its first page as it did before ($(wc -l <<<"$after") pictures, before $(wc -l <<<"$known"); of them before too: $(grep -cxF -f <(echo "$known") <<<"$after"))"
    shown=$after
  else
    shown=$(settled_pictures)
  fi
}

stop_program() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

# The pictures the window shows over 0.6 s, one checksum a line, each once:
# the number field's cursor blinks at two a second, so both of its phases
# are among them.
pictures() {
  "$client" pictures "$window" 600
}

# The processor time the program's threads have used or waited for since
# they started, in microseconds, in `wanted`: while the program draws it
# grows as fast as the clock, also where a busy machine keeps it waiting for
# a core; while it waits for a key it hardly grows (a cursor blink, a look
# at the keyboard). And in `from_disk` the times it has waited for a page of
# a file to be read (a font's, a library's), which it does without wanting a
# core: on a busy disk a page half drawn may wait so for a second or more.
# Read without starting a process, which a busy machine makes slow.
wanted_time() {
  local task ran waited rest total=0 fields
  for task in /proc/"$pid"/task/*/schedstat; do
    read -r ran waited rest 2>/dev/null <"$task" && total=$((total + ran + waited))
  done
  wanted=$((total / 1000))
  from_disk=0
  read -r -a fields 2>/dev/null <"/proc/$pid/stat" && from_disk=${fields[11]}
}

# The pictures once the program has come to rest: the window showed the same
# pictures over two periods of the cursor running, other than `before` where
# given (the pictures before keys that change them), and over the second the
# program wanted a core for less than a quarter of the time and waited for
# no file. A program that does not come to rest within the guard leaves the
# pictures it showed last.
settled_pictures() {
  local before=${1:-} last="" now wanted started ended wanted_before from_disk_before
  local deadline=$((SECONDS + guard_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    wanted_time
    wanted_before=$wanted from_disk_before=$from_disk
    started=${EPOCHREALTIME/./}
    now=$(pictures)
    wanted_time
    ended=${EPOCHREALTIME/./}
    [ "$now" = "$last" ] && [ "$now" != "$before" ] && [ "$from_disk" = "$from_disk_before" ] &&
      [ $((4 * (wanted - wanted_before))) -lt $((ended - started)) ] && break
    last=$now
  done
  echo "$now"
}

# Waits until the window shows `expected` pictures (up to the guard: a busy
# machine may keep the program from its keys for a while), or until the
# input method has been given a key, which fails the check whatever the
# window shows; leaves the last pictures in `after`.
shows() {
  local expected=$1 deadline=$((SECONDS + guard_seconds))
  after=$(pictures)
  while [ "$after" != "$expected" ] && [ "$SECONDS" -lt "$deadline" ] && ! keys_given; do
    after=$(pictures)
  done
  [ "$after" = "$expected" ]
}

# How many keys the input method has been given; whether it has been given
# one since the check began.
keys_to_input_method() {
  if [ -n "${input_method_running:-}" ]; then
    grep -c 'member=ProcessKeyEvent$' "$work/input_method_calls.log"
  else
    echo 0
  fi
}
keys_given() { [ "$(keys_to_input_method)" -gt "$keys_before_check" ]; }
keys_before_check=0

# Whether a program holds the name on the session bus (asked of the bus, so
# nothing is started for it).
bus_name_held() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# What the input method was doing, for a check that failed on it.
input_method_state() {
  echo "the input method's state: $(fcitx5-remote 2>&1); its calls with the program's input contexts:"
  grep -o 'member=[A-Za-z]*$' "$work/input_method_calls.log" | sort | uniq -c
  echo "its log:"
  tail -n 20 "$work/input_method.log"
  [ -z "${HOME:-}" ] || [ ! -f "$HOME/bus.log" ] || { echo "the bus's log:"; tail -n 20 "$HOME/bus.log"; }
}

# Waits until the input method's log of calls holds `count` calls of
# `member` (up to `seconds`).
wait_for_calls() {
  local member=$1 count=$2 deadline=$((SECONDS + $3))
  until [ "$(grep -c "member=$member\$" "$work/input_method_calls.log")" -ge "$count" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# After the keys (xdotool's words: "type TEXT", "key NAME...") the window of
# the program shows `expected` pictures. Keys typed while a page is still
# drawn wait their turn, as a learner's do.
check_keys() {
  local what=$1 program=$2 expected=$3 start=$4
  shift 4
  keys_before_check=$(keys_to_input_method)
  start_program "$program" "$start"
  local before=$shown
  for words in "$@"; do
    # shellcheck disable=SC2086
    xdotool $words
  done
  if shows "$expected"; then
    echo "ok    $what"
  elif keys_given; then
    fail "$what: the keys went to the input method"
  elif [ "$after" = "$before" ]; then
    fail "$what: the window's picture did not change"
  else
    fail "$what: the window does not show what the keys show without it"
  fi
  stop_program
}

# A first start that only readies the machine (the programs' files read,
# their fonts' caches made): the pictures each program shows at its start
# are taken from a start like every later one.
start_program hestira
stop_program

# What "2", Enter show: item 2's bar of choices, its cursor blinking.
start_program hestira
hestira_menu=$shown
xdotool key 2 Return
item_2=$(settled_pictures "$shown")
stop_program

if [ "$mode" = plain ]; then
  # The keys are pressed by their key codes, as a keyboard sends them: named
  # by what they type, xdotool would press Num Lock again itself before the
  # keypad's 2, or bind "２" to a spare key that no keyboard has.
  code_of() { xmodmap -pke | awk -v sym="$1" '{ for (i = 4; i <= NF; ++i) if ($i == sym) { print $2; exit } }'; }
  two=$(code_of 2) keypad_two=$(code_of KP_2) keypad_enter=$(code_of KP_Enter)
  # A layout whose 2 key types a full-width "２", as a Japanese layout in
  # full-width mode does; the layout is put back afterwards.
  xmodmap -e "keycode $two = UFF12 UFF12"
  check_keys 'a 2 key that types a full-width "２", and Enter, open item 2' hestira "$item_2" "$hestira_menu" \
    "key $two" "key Return"
  xmodmap -e "keycode $two = 2 at"
  check_keys "the keypad's 2 and Enter with Num Lock open item 2" hestira "$item_2" "$hestira_menu" \
    "key Num_Lock" "key $keypad_two $keypad_enter" "key Num_Lock"
else
  # What a letter does at section 1, page 1's step pause.
  start_program hestira "$hestira_menu"
  xdotool key 1 Return 1 Return x
  step_2=$(settled_pictures "$shown")
  stop_program

  # Where the arrow keys move Mondrec's triangle.
  start_program mondrec
  mondrec_menu=$shown
  xdotool key 1 Return 1 Return x Right Right Up
  moved=$(settled_pictures "$shown")
  stop_program

  # The input method, with Mozc in kana mode (the session's settings above),
  # and every call between the program's input context and it.
  unset SDL_IM_MODULE
  if [ "$mode" = ibus ]; then
    export XMODIFIERS=@im=ibus
    ibus-daemon --daemonize --replace --panel=disable --emoji-extension=disable --config=disable \
      >"$work/input_method.log" 2>&1
    for _ in $(seq $((guard_seconds * 10))); do
      ibus engine mozc-jp >/dev/null 2>&1
      [ "$(ibus engine 2>/dev/null)" = mozc-jp ] && input_method_running=1 && break
      sleep 0.1
    done
    bus=(--address "$(ibus address)")
    send=(--bus="$(ibus address)")
    interface=org.freedesktop.IBus.InputContext
  else
    fcitx5 -d --disable=wayland,kimpanel,notificationitem,classicui >"$work/input_method.log" 2>&1
    # Ready once it holds the name programs make their input contexts with.
    # Only the bus itself is asked until then: a call to Fcitx's own name
    # before Fcitx holds it has the bus start a second Fcitx, without this
    # display, and the two race for the names.
    deadline=$((SECONDS + guard_seconds))
    until bus_name_held org.freedesktop.portal.Fcitx || [ "$SECONDS" -ge "$deadline" ]; do
      sleep 0.1
    done
    bus_name_held org.freedesktop.portal.Fcitx && fcitx5-remote >/dev/null 2>&1 && input_method_running=1
    bus=(--session)
    send=(--session)
    interface=org.fcitx.Fcitx.InputContext1
    export XMODIFIERS=@im=fcitx
  fi
  if [ -z "${input_method_running:-}" ]; then
    echo "FAIL: $mode with Mozc did not start"
    cat "$work/input_method.log"
    exit 1
  fi
  dbus-monitor "${bus[@]}" "interface='$interface'" >"$work/input_method_calls.log" 2>&1 &
  monitor=$!
  # The monitor records once it has seen a signal of the interface it
  # watches: one is sent again and again until it has.
  deadline=$((SECONDS + guard_seconds))
  until grep -q 'member=MonitorReady$' "$work/input_method_calls.log" || [ "$SECONDS" -ge "$deadline" ]; do
    dbus-send "${send[@]}" --type=signal /window_typing "$interface.MonitorReady"
    sleep 0.02
  done
  if ! grep -q 'member=MonitorReady$' "$work/input_method_calls.log"; then
    echo "FAIL: dbus-monitor did not start"
    cat "$work/input_method_calls.log"
    exit 1
  fi
  programs_met=0

  check_keys '"2" and Enter in kana mode open item 2' hestira "$item_2" "$hestira_menu" "key 2" "key Return"
  check_keys "a letter in kana mode ends a step pause" hestira "$step_2" "$hestira_menu" \
    "key 1 Return" "key 1 Return" "key x"
  check_keys "the arrow keys in kana mode move the triangle" mondrec "$moved" "$mondrec_menu" \
    "key 1 Return" "key 1 Return" "key x" "key Right Right Up"

  kill "$monitor" 2>/dev/null
  wait "$monitor" 2>/dev/null
  focus_ins=$(grep -c 'member=FocusIn' "$work/input_method_calls.log")
  keys_given=$(grep -c 'member=ProcessKeyEvent' "$work/input_method_calls.log")
  echo "the input method took the window's focus $focus_ins time(s) and was given $keys_given key(s)"
  [ "$focus_ins" -gt 0 ] || fail "the program never met the input method: the check proves nothing"
  [ "$keys_given" -eq 0 ] || fail "keys went to the input method, which composes them in kana mode"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  cat "$work/program.log"
  exit 1
fi
echo "every key did what it does without an input method"
