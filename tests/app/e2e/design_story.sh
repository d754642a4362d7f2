#!/usr/bin/env bash
# The viewer on a designed engine, one story per run: design_story.sh STORY VELKOR
# Stories: design (velkor --design R,E,B opens its window on that engine, drawn as velkor-render
# draws the design and not as the built-in engine, and turns under the keys), refused (a design
# whose rotor cannot hold its ring gear ends with one line and status 2, and no window appears).
# Needs DISPLAY (xvfb-run), xdotool and ImageMagick; screenshots stay in the scratch folder on failure.
set -uo pipefail
story=$1 velkor=$2
render=$(dirname "$velkor")/velkor-render
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-design-$story.XXXXXX") || exit 1  # mktemp says why; never work in the folder we were started in
cd "$work" || exit 1
fail() {
  echo "FAIL [$story]: $*  (pictures in $work)"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}
cp "$(dirname "$velkor")/image.dat" . || fail "no atlas beside the program"
design=27.4,3.0444,15  # K about 9: a narrow waist, small gears

if [ "$story" = refused ]; then
  "$velkor" --design 27.4,5.48,15 >velkor.out 2>velkor.err & pid=$!
  seen=
  for _ in $(seq 30); do
    kill -0 "$pid" 2>/dev/null || break
    [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] && seen=1
    sleep 0.1
  done
  wait "$pid"; status=$?; pid=
  [ -z "$seen" ] || fail "a window appeared"
  [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
  want="velkor: --design 27.4,5.48,15: the rotor cannot hold its ring gear: the gear (pitch radius 3e = 16.44) with its teeth and rim reaches 18.08 from the rotor centre, past the flank's middle at 16.03; K = R / e = 5 must be at least 5.38 for this flank"
  [ "$(cat velkor.err)" = "$want" ] || fail "stderr is not the one line: $(cat velkor.err)"
  [ ! -s velkor.out ] || fail "stdout is not empty"
  rm -rf "$work"; exit 0
fi

xdotool mousemove 1270 1010 2>/dev/null
"$velkor" --design "$design" & pid=$!
for _ in $(seq 300); do
  win=$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "${win:-}" ] || fail "no window captioned Velkor"
eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT
differ() { compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }'; }
# The view: below the menu bar and toolbar, from the first row of the background colour; waits
# until two screenshots in a row agree.
settled() {
  import -window root shot.png
  vtop=$(convert shot.png -crop "1x200+$((X + 5))+$Y" +repage txt:- | awk -F'[,:]' '/#1A1A99/ {print $2; exit}')
  [ -n "$vtop" ] || return 1
  convert shot.png -crop "${WIDTH}x$((HEIGHT - vtop))+$X+$((Y + vtop))" +repage view.png
  if [ -f last.png ] && [ "$(differ last.png view.png)" -eq 0 ]; then return 0; fi
  cp view.png last.png; return 1
}
until_ok() { for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done; return 1; }
until_ok settled || fail "the window's view did not settle"
VH=$((HEIGHT - vtop))
cp view.png start.png
"$render" --design "$design" --width "$WIDTH" --height "$VH" --out designed.png 2>render.err || fail "velkor-render: $(cat render.err)"
"$render" --width "$WIDTH" --height "$VH" --out builtin.png 2>render.err || fail "velkor-render: $(cat render.err)"
to_design=$(differ start.png designed.png) to_builtin=$(differ start.png builtin.png)
echo "pixels differing from velkor-render's design: $to_design, from its built-in engine: $to_builtin"
[ "$to_design" -lt 200 ] || fail "the window is not velkor-render's picture of the design ($to_design pixels differ)"
[ "$to_builtin" -gt 2000 ] || fail "the window looks like the built-in engine ($to_builtin pixels differ)"
# The keys work on it: the speed rises and the rotor turns.
xdotool windowfocus --sync "$win" key --delay 30 Up Up Up Up Up Up Up Up Up Up
turned() { import -window root now.png; convert now.png -crop "${WIDTH}x$VH+$X+$((Y + vtop))" +repage now-view.png; [ "$(differ start.png now-view.png)" -gt 500 ]; }
until_ok turned || fail "the rotor did not turn under the Up key"
kill "$pid"; wait "$pid" 2>/dev/null; pid=
rm -rf "$work"; exit 0
