# Sourced by the benchmark parts: times a Linux tool, best of three runs.
#   best_time OUT CMD ARG...  runs CMD three times, its output into the file
#                          OUT and its exit status ignored; prints the
#                          shortest time in seconds.
#   before_run             called, untimed, before each run; the part may
#                          define it (to make the tool's input afresh).
now() { date +%s.%N; }
before_run() { :; }
best_time() {
  into=$1
  shift
  times=
  for run in 1 2 3; do
    before_run
    start=$(now)
    "$@" >"$into" || true
    times="$times $start $(now)"
  done
  echo "$times" | awk '{ b = -1; for (i = 1; i < NF; i += 2) { t = $(i + 1) - $i
                          if (b < 0 || t < b) b = t }; printf "%.6f", b }'
}
