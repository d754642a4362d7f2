#!/usr/bin/env bash
# The real program on a display, one user story per run: window_stories.sh STORY VELKOR REFERENCE
# Stories: turns, rpm-text, tachometer, drag, esc, missing-atlas. Needs DISPLAY (xvfb-run),
# xdotool and ImageMagick. Screenshots are kept in the story's scratch folder on failure.
set -uo pipefail
story=$1 velkor=$2 reference=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-e2e-$story.XXXXXX")
cd "$work" || exit 1
fail() { echo "FAIL [$story]: $*  (pictures in $work)"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# A full-size atlas unless the story is about its absence.
[ "$story" != missing-atlas ] && head -c 786488 /dev/zero | tr '\0' '\100' > image.dat

"$velkor" & pid=$!
wait_window() {  # NAME: the id of the visible window, or nothing after 10 s
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
shot() { import -window root "$1"; }
# Differing pixels between two pictures inside a region WxH+X+Y.
differ() { compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
key() { xdotool windowfocus --sync "$win" key --delay 30 "$@"; }

if [ "$story" = missing-atlas ]; then
  box=$(wait_window velkor2) ; [ -n "$box" ] || fail "no message box captioned velkor2"
  [ -z "$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null)" ] || fail "the main window appeared"
  shot box.png
  xdotool windowfocus --sync "$box" key Return
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  [ -z "$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null)" ] || fail "the main window appeared"
  rm -rf "$work"; exit 0
fi

win=$(wait_window Velkor); [ -n "$win" ] || fail "no window captioned Velkor"
eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT
[ "$WIDTH" -eq 700 ] && [ "$HEIGHT" -eq 600 ] || fail "window is ${WIDTH}x$HEIGHT, expected 700x600"
rotor="300x300+$((X + 250))+$((Y + 120))"  # the front rotor and its housing face
sleep 0.5

case "$story" in
turns)
  key Up Up Up Up Up Up Up Up Up Up  # 3 rotor degrees a frame
  sleep 0.5; shot a.png; sleep 0.4; shot b.png
  [ "$(differ a.png b.png "$rotor")" -gt 500 ] || fail "the rotor area did not change between two screenshots"
  ;;
rpm-text)
  key Up Up Up Up Up Up Up Up Up Up
  sleep 0.5; shot s.png
  read -r w h x y _ < <(QT_QPA_PLATFORM=offscreen "$reference" 3 "$HEIGHT" ref.png) || fail "no reference"
  cell="${w}x${h}+${x}+${y}"
  convert s.png -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage cell.png
  convert ref.png -crop "$cell" +repage want.png
  [ "$(differ cell.png want.png "${w}x${h}+0+0")" -eq 0 ] || fail "the text cell does not read \"   30 rpm\""
  ;;
tachometer)
  key m; sleep 0.5; shot t.png
  # Lower-left corner: the red "8" and the yellow "7" of the scale, the white needle.
  corner="130x130+$X+$((Y + HEIGHT - 130))"
  red=$(convert t.png -crop "$corner" +repage -fill black +opaque 'rgb(255,20,0)' -fill white -opaque 'rgb(255,20,0)' -format '%[fx:mean*w*h]' info:)
  yellow=$(convert t.png -crop "$corner" +repage -fill black +opaque 'rgb(240,240,0)' -fill white -opaque 'rgb(240,240,0)' -format '%[fx:mean*w*h]' info:)
  [ "${red%.*}" -gt 5 ] && [ "${yellow%.*}" -gt 5 ] || fail "no tachometer digits (red $red, yellow $yellow pixels)"
  ;;
drag)
  sleep 0.3; shot before.png
  xdotool mousemove --window "$win" 300 300 mousedown 1 mousemove --window "$win" 340 300 \
          mousemove --window "$win" 380 310 mouseup 1
  sleep 0.5; shot after.png
  [ "$(differ before.png after.png "600x450+$X+$Y")" -gt 5000 ] || fail "the camera did not turn"
  ;;
esc)
  key Escape
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
*) fail "unknown story" ;;
esac
[ -n "${pid:-}" ] && { kill "$pid"; wait "$pid" 2>/dev/null; }
rm -rf "$work"
exit 0
