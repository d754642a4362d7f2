#!/usr/bin/env bash
# The real window's frame rates: velkor-window-bench at four frame sizes, with and without the
# stroke display, pinned to two cores (taskset -c 0,1 and LP_NUM_THREADS=2, the X server pinned
# with it) and on all cores; then the CPU share of a still engine. One Xvfb per run, large enough
# for the largest window. Used by scripts/bench; runs the bench program it is given.
#   bench/window_runs.sh BIN_DIR [SECONDS]     (BIN_DIR holds velkor-window-bench and image.dat)
set -euo pipefail
bin=$1 seconds=${2:-10}
cd "$bin"
sizes=(700x600 1280x1024 1920x1140 2560x1440)
run() {  # PIN(yes/no) ARGS...: one line of figures
  local pin=$1; shift
  local cmd=(xvfb-run -a -s "-screen 0 2600x1600x24 -noreset" ./velkor-window-bench --seconds "$seconds" "$@")
  if [ "$pin" = yes ]; then
    taskset -c 0,1 env LP_NUM_THREADS=2 "${cmd[@]}" 2>/dev/null
  else
    "${cmd[@]}" 2>/dev/null
  fi
}
for pin in yes no; do
  [ "$pin" = yes ] && echo "pinned (2 cores, 2 rasteriser threads):" || echo "all cores ($(nproc)), llvmpipe's default threads:"
  for size in "${sizes[@]}"; do
    for strokes in "" --strokes; do
      printf '  %s\n' "$(run "$pin" --size "$size" $strokes)"
    done
  done
done
echo "a still engine, pinned:"
for size in 700x600 1920x1140; do
  printf '  %s\n' "$(run yes --size "$size" --still)"
  printf '  %s\n' "$(run yes --size "$size" --still --strokes)"
done
