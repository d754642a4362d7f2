#!/usr/bin/env bash
# The real program on a display, one user story per run: window_stories.sh STORY VELKOR REFERENCE
# Stories: turns, rpm-text, tachometer, drag, esc, missing-atlas; and the shell's: shell, tooltip,
# speed-menu, stroke-checked, about, exit-menu, exit-toolbar, open. Needs DISPLAY (xvfb-run),
# xdotool and ImageMagick. Screenshots are kept in the story's scratch folder on failure, and
# always when VELKOR_E2E_KEEP is set (to look at them).
set -uo pipefail
story=$1 velkor=$2 reference=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-e2e-$story.XXXXXX")
cd "$work" || exit 1
fail() { echo "FAIL [$story]: $*  (pictures in $work)"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# A full-size atlas unless the story is about its absence.
[ "$story" != missing-atlas ] && head -c 786488 /dev/zero | tr '\0' '\100' > image.dat

xdotool mousemove 1270 1010 2>/dev/null  # the pointer away from the window: no stray tooltip
"$velkor" & pid=$!
wait_window() {  # NAME: the id of the visible window, or nothing after 10 s
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
shot() { import -window root "$1"; }
# The program's other visible windows (menu popups, tooltips, dialogs): "id x y w h" per line.
popups() {
  for w in $(xdotool search --onlyvisible --class velkor 2>/dev/null); do
    [ "$w" = "$win" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "$w $X $Y $WIDTH $HEIGHT"
  done
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT of the main window again
}
# Pixels darker than a third of full scale inside a region WxH+X+Y (text and black drawing).
dark() { convert "$1" -crop "$2" +repage -colorspace Gray -threshold 33% -negate -format '%[fx:round(mean*w*h)]' info:; }
# Pixels of a colour (with a little tolerance) inside a region.
count_colour() { convert "$1" -crop "$2" +repage -fuzz 8% -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:round(mean*w*h)]' info:; }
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
# The view's top: the first row of the background colour below the menu bar and the toolbar.
shot start.png
vtop=$(convert start.png -crop "1x200+$((X + 5))+$Y" +repage txt:- | awk -F'[,:]' '/#1A1A99/ {print $2; exit}')
[ -n "$vtop" ] || fail "no view background below the menu bar and toolbar"
VH=$((HEIGHT - vtop))  # the view's height

case "$story" in
turns)
  key Up Up Up Up Up Up Up Up Up Up  # 3 rotor degrees a frame
  sleep 0.5; shot a.png; sleep 0.4; shot b.png
  [ "$(differ a.png b.png "$rotor")" -gt 500 ] || fail "the rotor area did not change between two screenshots"
  ;;
rpm-text)
  key Up Up Up Up Up Up Up Up Up Up
  sleep 0.5; shot s.png
  read -r w h x y _ < <(QT_QPA_PLATFORM=offscreen "$reference" 3 "$VH" ref.png) || fail "no reference"
  cell="${w}x${h}+${x}+${y}"
  convert s.png -crop "${w}x${h}+$((X + x))+$((Y + vtop + y))" +repage cell.png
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
shell)
  # Menu bar and toolbar above the view, no status bar below it (the view reaches the bottom).
  [ "$vtop" -ge 40 ] && [ "$vtop" -le 100 ] || fail "the view starts at row $vtop"
  [ "$(count_colour start.png "1x1+$((X + 5))+$((Y + HEIGHT - 1))" 'rgb(26,26,153)')" -eq 1 ] || fail "something below the view"
  # The exit button's red scissor handles at the toolbar's left end.
  red=$(count_colour start.png "40x$((vtop - 20))+$X+$((Y + 20))" 'rgb(255,0,0)')
  [ "$red" -gt 10 ] || fail "no exit button at the toolbar's left end ($red red pixels)"
  cp start.png window.png
  ;;
tooltip)
  px=$((X + 18)) py=$((Y + vtop - 20))  # on the exit button
  xdotool mousemove "$px" "$py"; sleep 1.5; shot tip.png
  read -r _ tx ty tw th < <(popups | head -1)
  [ -n "${tx:-}" ] || fail "no tooltip after resting on the exit button"
  [ $((tx - px)) -lt 40 ] && [ $((ty - py)) -lt 40 ] && [ "$tw" -lt 80 ] || fail "tooltip ${tw}x$th at $tx,$ty"
  [ "$(dark tip.png "${tw}x${th}+$tx+$ty")" -gt 20 ] || fail "the tooltip holds no text"
  convert tip.png -crop "$((tx + tw + 20))x$((ty + th + 20))+$X+$Y" +repage tooltip.png
  ;;
speed-menu)
  key alt+s; sleep 0.5; shot fixed.png
  read -r _ mx my mw mh < <(popups | head -1); [ -n "${mx:-}" ] || fail "the speed menu did not open"
  menu="${mw}x${mh}+$mx+$my"
  key Escape Escape m; sleep 0.4; key alt+s; sleep 0.5; shot accel.png
  read -r _ ax ay _ < <(popups | head -1); [ "${ax:-}" = "$mx" ] && [ "${ay:-}" = "$my" ] || fail "the speed menu did not open again"
  before=$(dark fixed.png "$menu") after=$(dark accel.png "$menu")
  # Two of three items greyed: most of their black text is gone.
  [ "$after" -lt $((before * 2 / 3)) ] || fail "speed items not greyed in accelerator mode ($before -> $after dark pixels)"
  convert accel.png -crop "$((mx + mw + 20 - X))x$((my + mh + 20 - Y))+$X+$Y" +repage speed-menu.png
  ;;
stroke-checked)
  band="$((WIDTH))x$((vtop - 20))+$X+$((Y + 20))"  # the toolbar
  key alt+v; sleep 0.5; shot menu0.png
  read -r _ mx my mw mh < <(popups | head -1); [ -n "${mx:-}" ] || fail "the stroke menu did not open"
  key Escape Escape; sleep 0.3; shot bar0.png
  key c
  # The button follows at the next idle update; a loaded machine may take a while to get there.
  for _ in $(seq 20); do
    sleep 0.3; shot bar1.png
    [ "$(differ bar0.png bar1.png "$band")" -gt 20 ] && break
  done
  [ "$(differ bar0.png bar1.png "$band")" -gt 20 ] || fail "no toolbar button shows pressed after C"
  key alt+v; sleep 0.5; shot menu1.png
  [ "$(differ menu0.png menu1.png "${mw}x${mh}+$mx+$my")" -gt 10 ] || fail "the stroke display item shows no check mark after C"
  convert menu1.png -crop "$((mx + mw + 20 - X))x$((my + mh + 20 - Y))+$X+$Y" +repage stroke-checked.png
  ;;
about)
  key Up Up Up Up Up Up Up Up Up Up; sleep 0.3
  key alt+h; sleep 0.3; xdotool key a
  box=$(wait_window 'velkorのﾊﾞｰｼﾞｮﾝ情報'); [ -n "$box" ] || fail "no About box"
  eval "$(xdotool getwindowgeometry --shell "$box")"; bx=$X by=$Y bw=$WIDTH bh=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$win")"
  sleep 0.3; shot a1.png; sleep 0.4; shot a2.png
  [ "$(dark a1.png "${bw}x${bh}+$bx+$by")" -gt 200 ] || fail "the About box holds no texts"
  below="${bw}x120+$bx+$((by + bh + 5))"  # the rotor below the box
  [ "$(differ a1.png a2.png "$below")" -gt 200 ] || fail "the engine stopped behind the About box"
  cp a1.png about.png
  xdotool windowfocus --sync "$box" key Escape; sleep 0.5
  [ -z "$(xdotool search --onlyvisible --name 'velkorのﾊﾞｰｼﾞｮﾝ情報' 2>/dev/null)" ] || fail "Esc did not close the About box"
  kill -0 "$pid" 2>/dev/null || fail "closing the About box ended the program"
  ;;
exit-menu)
  key alt+a; sleep 0.3; xdotool key x
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
exit-toolbar)
  xdotool mousemove "$((X + 18))" "$((Y + vtop - 20))" click 1
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
open)
  key ctrl+o; sleep 1
  read -r dlg _ < <(popups | head -1); [ -n "${dlg:-}" ] || fail "Ctrl+O showed no file dialog"
  xdotool windowfocus --sync "$dlg" key Escape; sleep 0.5
  [ -z "$(popups)" ] || fail "the file dialog stayed"
  [ "$(xdotool getwindowname "$win")" = Velkor ] || fail "the caption changed"
  key Escape
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
*) fail "unknown story" ;;
esac
[ -n "${pid:-}" ] && { kill "$pid"; wait "$pid" 2>/dev/null; }
if [ -n "${VELKOR_E2E_KEEP:-}" ]; then echo "pictures in $work"; else rm -rf "$work"; fi
exit 0
