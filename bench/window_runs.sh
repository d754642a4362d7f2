#!/usr/bin/env bash
# The real window's frame rates: velkor-window-bench at four frame sizes, with and without the
# stroke display, pinned to two cores (taskset -c 0,1, the X server pinned with it, the rasteriser
# threads the program's own choice) and on all cores; then the CPU share of a still engine; then the
# frames' pacing at 1920 x 1140 with the stroke display on two cores, counted from outside the
# program (velkor-present-counter, the X server's damage), with llvmpipe's own default there
# (LP_NUM_THREADS=2, one a core) against the program's choice, alternating. One Xvfb per run,
# large enough for the largest window. Used by scripts/bench; runs the bench programs it is given.
#   bench/window_runs.sh BIN_DIR [SECONDS]     (BIN_DIR holds velkor-window-bench and image.dat)
#   VELKOR_BENCH_CORES=4,5 bench/window_runs.sh ...   the pinned runs on those two cores instead of 0,1
set -euo pipefail
bin=$1 seconds=${2:-10}
cores=${VELKOR_BENCH_CORES:-0,1}
cd "$bin"
sizes=(700x600 1280x1024 1920x1140 2560x1440)
run() {  # PIN(yes/no) ARGS...: one line of figures
  local pin=$1; shift
  local cmd=(xvfb-run -a -s "-screen 0 2600x1600x24 -noreset" ./velkor-window-bench --seconds "$seconds" "$@")
  if [ "$pin" = yes ]; then
    taskset -c "$cores" "${cmd[@]}" 2>/dev/null
  else
    "${cmd[@]}" 2>/dev/null
  fi
}
for pin in yes no; do
  [ "$pin" = yes ] && echo "pinned (2 cores, the program's rasteriser threads):" || echo "all cores ($(nproc)):"
  for size in "${sizes[@]}"; do
    for strokes in "" --strokes; do
      printf '  %s\n' "$(run "$pin" --size "$size" $strokes)"
    done
  done
done
echo "a designed engine (K about 9, velkor --design 27.4,3.0444,15), pinned:"
for strokes in "" --strokes; do
  printf '  %s\n' "$(run yes --size 1920x1140 --design 27.4,3.0444,15 $strokes)"
done
echo "a still engine, pinned:"
for size in 700x600 1920x1140; do
  printf '  %s\n' "$(run yes --size "$size" --still)"
  printf '  %s\n' "$(run yes --size "$size" --still --strokes)"
done

# Pacing, from outside: the bench program and the counter under one X server, both pinned.
paced() {  # THREADS(a number, or "program") SECONDS
  local threads=$1 env=()
  [ "$threads" != program ] && env=(env LP_NUM_THREADS="$threads")
  taskset -c "$cores" "${env[@]}" xvfb-run -a -s "-screen 0 2600x1600x24 -noreset" sh -c \
    "./velkor-window-bench --seconds $(( $2 + 2 )) --size 1920x1140 --strokes >/dev/null &
     ./velkor-present-counter --warm-up 3 --seconds $2; wait" 2>/dev/null
}
echo "pacing at 1920x1140, stroke display, pinned (2 cores), counted from outside:"
for round in 1 2 3; do
  printf '  llvmpipe default (2 threads): %s\n' "$(paced 2 "$seconds")"
  printf '  the program (3 threads):      %s\n' "$(paced program "$seconds")"
done
echo "a still engine, pinned, llvmpipe's default against the program's choice:"
for size in 700x600 1920x1140; do
  printf '  2 threads: %s\n' "$(taskset -c "$cores" env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 2600x1600x24 -noreset" \
    ./velkor-window-bench --seconds "$seconds" --size "$size" --still --strokes 2>/dev/null)"
  printf '  program:   %s\n' "$(run yes --size "$size" --still --strokes)"
done
