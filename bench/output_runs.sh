#!/usr/bin/env bash
# velkor-render's outputs, two builds side by side: frames a second for each kind of output
# (the frames drawn alone, a PNG sequence, an animated WebP with and without the stroke display)
# at 700 x 540 and 1920 x 1080, on two pinned cores and on all; a 3840 x 2160 still against its
# drawing alone (velkor-startup-probe --draw, beside AFTER); the peak resident size of a 3,000-frame animation; --report; and the bytes written.
# Every run is a process of its own, the builds alternating, which goes first alternating too;
# each figure is the median of the rounds. Frames a second come from a run of N frames less a
# run of one, so start-up is left out. Writes a Markdown section to OUT and prints it.
#   bench/output_runs.sh BEFORE AFTER ATLAS WORK OUT [ROUNDS]
set -euo pipefail
before=$1 after=$2 atlas=$3 work=$4 out=$5 rounds=${6:-3}
mkdir -p "$work"
cd "$work"
two_cores=(taskset -c 0,1 env LP_NUM_THREADS=2)

# Runs one process; prints "WALL_SECONDS PEAK_KIB" (the wall time from the clock around it, the
# peak resident size from GNU time). Fails loudly with the program's own line.
measure() {
  local log=$work/last.log t0 t1
  t0=$(date +%s%N)
  if ! /usr/bin/time -f '%M' -o "$work/time.txt" "$@" >/dev/null 2>"$log"; then
    echo "output_runs: failed: $* ($(head -c 300 "$log"))" >&2
    exit 1
  fi
  t1=$(date +%s%N)
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", (b - a) / 1e9 }') $(tail -n 1 "$work/time.txt")"
}
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A kind of output: its label and velkor-render's options (FRAMES and NAME are filled in).
# A kind "drawn alone" is the drawing the kinds after it are held against.
kinds=(
  "drawn alone (--out, the last frame written)|--speed 5 --frames FRAMES --out NAME.png"
  "PNG sequence (--out-pattern)|--speed 5 --frames FRAMES --out-pattern NAME-%04d.png"
  "animated WebP|--speed 5 --frames FRAMES --out NAME.webp"
  "stroke display, drawn alone|--speed 5 --strokes --frames FRAMES --out NAME.png"
  "stroke display, PNG sequence|--speed 5 --strokes --frames FRAMES --out-pattern NAME-%04d.png"
  "stroke display, animated WebP|--speed 5 --strokes --frames FRAMES --out NAME.webp"
)
sizes=("700 540 100" "1920 1080 40")  # width, height, frames

# Bytes of what a run wrote under NAME.
written() { find . -maxdepth 1 -type f \( -name "$1.png" -o -name "$1.webp" -o -name "$1-*.png" \) -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }'; }

{
  echo "| cores | size | output | before, frames/s | after, frames/s | after / before | after, x its drawing | bytes before | bytes after |"
  echo "|---|---|---|---|---|---|---|---|---|"
} >"$work/fps.md"
for pin in two all; do
  for size in "${sizes[@]}"; do
    read -r width height frames <<<"$size"
    drawn_after=""
    for kind in "${kinds[@]}"; do
      label=${kind%%|*} options=${kind#*|}
      declare -A fps=() bytes=()
      for build in before after; do fps[$build]=""; done
      for ((round = 0; round < rounds; ++round)); do
        order=(before after)
        ((round % 2)) && order=(after before)
        for build in "${order[@]}"; do
          bin=$before
          [ "$build" = after ] && bin=$after
          rm -f run*.png run*.webp
          run=(--atlas "$atlas" --width "$width" --height "$height")
          one=${options//FRAMES/1}
          many=${options//FRAMES/$frames}
          prefix=()
          [ "$pin" = two ] && prefix=("${two_cores[@]}")
          read -r t1 _ <<<"$(measure "${prefix[@]}" "$bin" "${run[@]}" ${one//NAME/run1})"
          rm -f run*.png run*.webp
          read -r tn _ <<<"$(measure "${prefix[@]}" "$bin" "${run[@]}" ${many//NAME/run})"
          bytes[$build]=$(written run)
          fps[$build]+="$(awk -v n="$frames" -v a="$t1" -v b="$tn" 'BEGIN { d = b - a; print (d > 0 ? (n - 1) / d : 0) }') "
        done
      done
      fb=$(tr ' ' '\n' <<<"${fps[before]}" | grep . | median)
      fa=$(tr ' ' '\n' <<<"${fps[after]}" | grep . | median)
      [[ $label == *"drawn alone"* ]] && drawn_after=$fa
      cores=$([ "$pin" = two ] && echo "2 (taskset, LP_NUM_THREADS=2)" || echo "all $(nproc)")
      printf '| %s | %s x %s | %s | %.1f | %.1f | %.2f | %.2f | %s | %s |\n' "$cores" "$width" "$height" "$label" \
        "$fb" "$fa" "$(awk -v a="$fa" -v b="$fb" 'BEGIN { print (b > 0 ? a / b : 0) }')" \
        "$(awk -v a="$fa" -v d="$drawn_after" 'BEGIN { print (a > 0 ? d / a : 0) }')" "${bytes[before]}" "${bytes[after]}" \
        >>"$work/fps.md"
      unset fps bytes
    done
  done
done

# A 3840 x 2160 still (the stroke display on) against its drawing. Written: velkor-render's run
# less its run of a 1 x 1 still (start-up). Drawn: velkor-startup-probe --draw, the same program's
# view made at that size and its first scene drawn, less the same at 1 x 1; the drawing code is
# the same in both builds, so it is measured with this one. Also a later frame's drawing (the
# frames before the last in a run of five, a frame's share) and the whole runs, start-up and all.
probe=$(dirname "$after")/velkor-startup-probe
still_rounds=$((rounds * 3))
{
  echo "| 3840 x 2160 still, stroke display, on all cores, medians of $still_rounds rounds | before | after |"
  echo "|---|---|---|"
} >"$work/still.md"
declare -A cost=() later=() whole=() size=()
for build in before after; do cost[$build]="" later[$build]="" whole[$build]=""; done
drawn="" drawn_whole=""
for ((round = 0; round < still_rounds; ++round)); do
  read -r p0 _ <<<"$(measure "$probe" --draw 1 1)"
  read -r p1 _ <<<"$(measure "$probe" --draw 3840 2160)"
  drawn+="$(awk -v a="$p0" -v b="$p1" 'BEGIN { print (b - a) * 1000 }') "
  drawn_whole+="$(awk -v b="$p1" 'BEGIN { print b * 1000 }') "
  for build in before after; do
    bin=$before
    [ "$build" = after ] && bin=$after
    read -r t0 _ <<<"$(measure "$bin" --atlas "$atlas" --width 1 --height 1 --strokes --out tiny.png)"
    read -r t1 _ <<<"$(measure "$bin" --atlas "$atlas" --width 3840 --height 2160 --strokes --out big.png)"
    size[$build]=$(wc -c <big.png)
    cost[$build]+="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) * 1000 }') "
    whole[$build]+="$(awk -v b="$t1" 'BEGIN { print b * 1000 }') "
    if ((round < rounds)); then
      read -r t2 _ <<<"$(measure "$bin" --atlas "$atlas" --width 3840 --height 2160 --strokes --frames 5 --out big.png)"
      later[$build]+="$(awk -v a="$t1" -v b="$t2" 'BEGIN { print (b - a) * 1000 / 4 }') "
    fi
  done
done
mid() { tr ' ' '\n' <<<"$1" | grep . | median; }
d=$(mid "$drawn") dw=$(mid "$drawn_whole")
row() {  # LABEL ARRAY-NAME
  local label=$1 name=$2
  local -n values=$name
  printf '| %s | %.0f | %.0f |\n' "$label" "$(mid "${values[before]}")" "$(mid "${values[after]}")" >>"$work/still.md"
}
ratio() {  # LABEL ARRAY-NAME DRAWN
  local label=$1 name=$2 drawn=$3
  local -n values=$name
  printf '| %s | %.2f | %.2f |\n' "$label" "$(awk -v a="$(mid "${values[before]}")" -v d="$drawn" 'BEGIN { print a / d }')" \
    "$(awk -v a="$(mid "${values[after]}")" -v d="$drawn" 'BEGIN { print a / d }')" >>"$work/still.md"
}
row "the still written, less start-up (ms)" cost
printf '| the still drawn alone, less start-up (ms) | %.0f | %.0f |\n' "$d" "$d" >>"$work/still.md"
ratio "written / drawn, less start-up" cost "$d"
row "the whole run writing the still (ms)" whole
printf '| the whole run drawing it alone (ms) | %.0f | %.0f |\n' "$dw" "$dw" >>"$work/still.md"
ratio "written / drawn, whole runs" whole "$dw"
row "a later frame's drawing, the scene alone (ms)" later
printf '| bytes | %s | %s |\n' "${size[before]}" "${size[after]}" >>"$work/still.md"

# A long animation's memory: the peak resident size of 3,000 frames at 400 x 308, once each.
{
  echo "| 3,000-frame animation at 400 x 308, on all cores | before | after |"
  echo "|---|---|---|"
} >"$work/long.md"
declare -A peak=() secs=() file=()
for build in before after; do
  bin=$before
  [ "$build" = after ] && bin=$after
  read -r secs[$build] peak[$build] <<<"$(measure "$bin" --atlas "$atlas" --width 400 --height 308 --speed 5 --strokes \
    --frames 3000 --out long.webp)"
  file[$build]=$(wc -c <long.webp)
done
printf '| peak resident size (MiB) | %.1f | %.1f |\n' "$(awk -v k="${peak[before]}" 'BEGIN { print k / 1024 }')" \
  "$(awk -v k="${peak[after]}" 'BEGIN { print k / 1024 }')" >>"$work/long.md"
printf '| wall time (s) | %s | %s |\n' "${secs[before]}" "${secs[after]}" >>"$work/long.md"
printf '| file (bytes) | %s | %s |\n' "${file[before]}" "${file[after]}" >>"$work/long.md"

# --report: the median of seven runs each, alternating.
declare -A report=()
for build in before after; do report[$build]=""; done
for ((round = 0; round < 7; ++round)); do
  for build in before after; do
    bin=$before
    [ "$build" = after ] && bin=$after
    read -r t _ <<<"$(measure "$bin" --report)"
    report[$build]+="$(awk -v t="$t" 'BEGIN { print t * 1000 }') "
  done
done

{
  echo "Frames a second beyond the first frame (a run of N frames less a run of one), medians of $rounds"
  echo "rounds; \"x its drawing\" is the same view drawn alone's rate over this output's, after (drawn"
  echo "alone, a frame is the scene only; an output's frame is also painted with its overlay and read"
  echo "back). The bytes are what one run wrote (every PNG of a sequence)."
  echo
  cat "$work/fps.md"
  echo
  cat "$work/still.md"
  echo
  cat "$work/long.md"
  echo
  printf -- '--report, median of 7 runs on all cores: %.0f ms before, %.0f ms after.\n' \
    "$(tr ' ' '\n' <<<"${report[before]}" | grep . | median)" "$(tr ' ' '\n' <<<"${report[after]}" | grep . | median)"
} >"$out"
cat "$out"
