# Sourced by the test scripts: how long each phase of a run took, printed
# as it ends and again, all together, when the script exits.
#   begin_phases TITLE PREFIX WIDTH   TITLE heads the list at the end, PREFIX
#                                     goes before each phase's line as it
#                                     ends, WIDTH is the names' column
#   phase NAME                        the time since the last phase ended
#                                     (or since begin_phases) goes to NAME
begin_phases() {
  phases_title=$1 phases_prefix=$2 phases_width=$3
  phases=()
  phase_start=$SECONDS
  trap report_phases EXIT
}

phase() {
  phases+=("$(printf '%-*s %4d s' "$phases_width" "$1" $((SECONDS - phase_start)))")
  echo "== $phases_prefix${phases[-1]}"
  phase_start=$SECONDS
}

report_phases() {
  echo "$phases_title"
  printf '  %s\n' "${phases[@]}"
  printf '  %-*s %4d s\n' "$phases_width" total "$SECONDS"
}
