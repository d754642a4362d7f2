#!/usr/bin/env bash
# The real program on a display, one user story per run: window_stories.sh STORY VELKOR REFERENCE
# Stories: turns, rpm-text, tachometer, drag, esc, missing-atlas, keys (shifted digits and Alt),
# wheel, german (numbers in a German locale); and the shell's: shell, tooltip, speed-menu,
# stroke-checked, about, exit-menu, exit-toolbar, open, menu-esc, menu-keys, overflow-menu, overflow-esc, frame-wm (the
# outer size under a window manager, on a display of its own); hidpi-R (the window on a screen
# scaled by R, on a display of its own large enough for it). Needs DISPLAY (xvfb-run), xdotool,
# xprop and ImageMagick. Screenshots are kept in the story's scratch folder on failure, and always
# when VELKOR_E2E_KEEP is set (to look at them).
set -uo pipefail
story=$1 velkor=$2 reference=$3
scale=
case "$story" in hidpi-*) scale=${story#hidpi-} ;; esac
# A window manager on the shared display would change every other story, and a scaled window
# does not fit on it: these get a display of their own.
if { [ "$story" = frame-wm ] || [ -n "$scale" ]; } && [ -z "${VELKOR_E2E_OWN_DISPLAY:-}" ]; then
  size=1280x1024; [ -n "$scale" ] && size=2400x2100
  VELKOR_E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$0" "$@"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-e2e-$story.XXXXXX") || exit 1  # mktemp says why; never work in the folder we were started in
cd "$work" || exit 1
# A home of the story's own: nothing the program (or Qt for it) might write there reaches the real
# one, and the open story sees whether anything was.
export HOME=$work/home; mkdir -p "$HOME/.config"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
home_tree() { find "$HOME" -printf '%P %y %s %T@\n' | sort; }
fail() {
  echo "FAIL [$story]: $*  (pictures in $work)"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  exit 1
}

# A full-size atlas (as long as the default one the build paints beside the program) unless the
# story is about its absence.
[ "$story" != missing-atlas ] &&
  head -c "$(stat -c %s "$(dirname "$velkor")/image.dat")" /dev/zero | tr '\0' '\100' > image.dat

xdotool mousemove 1270 1010 2>/dev/null  # the pointer away from the window: no stray tooltip
launch=("$velkor")
case "$story" in
german)
  # A German locale of the story's own: it cannot fall back to C, and the check below proves it.
  mkdir -p "$work/locales" && localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1
  [ "$(LOCPATH=$work/locales LC_ALL=de_DE.UTF-8 /usr/bin/printf '%.1f' 1,5)" = "1,5" ] || fail "no German locale"
  launch=(env "LOCPATH=$work/locales" LC_ALL=de_DE.UTF-8 "$velkor")
  ;;
hidpi-*)
  launch=(env "QT_SCALE_FACTOR=$scale" "$velkor")
  ;;
frame-wm)
  openbox >/dev/null 2>&1 & wm=$!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  for _ in $(seq 150); do wm_running && break; sleep 0.1; done
  wm_running || fail "the window manager did not start"
  ;;
esac
if [ "$story" = missing-atlas ]; then "${launch[@]}" 2>velkor.err & else "${launch[@]}" & fi
pid=$!
wait_window() {  # NAME: the id of the visible window, or nothing after 30 s (a start on a busy machine)
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
shot() { import -window root "$1"; }
# The program's other visible top-level windows (menu popups, tooltips, dialogs; not the windows
# inside the main window, such as the view's): "id x y w h" per line.
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
popups() {
  for w in $(xdotool search --onlyvisible --class velkor 2>/dev/null); do
    [ "$w" = "$win" ] && continue
    [ "$(xwininfo -tree -id "$w" 2>/dev/null | awk '/Parent window id:/ {print $4}')" = "$root" ] || continue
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
differ() { compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }'; }  # 1e+06 too
key() { xdotool windowfocus --sync "$win" key --delay 30 "$@"; }
# Waits for a state instead of a fixed time: runs CHECK every 0.1 s until it succeeds, for up to
# 15 s (a slow build, such as the sanitizer's, may need many times the usual time).
until_ok() { for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done; return 1; }
# A popup of the program is shown and drawn: not of one colour, and the same in two screenshots in
# a row. Leaves the screenshot in FILE, the popup's id in popup and its geometry in px py pw ph.
last_drawn=
popup_drawn() {
  read -r popup px py pw ph < <(popups | head -1)
  [ -n "${px:-}" ] || { last_drawn=; return 1; }
  shot "$1"
  local region="${pw}x${ph}+$px+$py"
  if [ "$region" = "$last_drawn" ] && [ "$(differ last-drawn.png "$1" "$region")" -eq 0 ] &&
     [ "$(convert "$1" -crop "$region" +repage -format '%[fx:standard_deviation > 0]' info:)" -eq 1 ]; then
    return 0
  fi
  cp "$1" last-drawn.png; last_drawn=$region; return 1
}
no_popups() { [ -z "$(popups)" ]; }
# Opens a menu of the menu bar by its key and waits until it is drawn (screenshot in FILE).
open_menu() { last_drawn=; key "$1"; until_ok popup_drawn "$2"; }
# Closes the open menu with Esc, which also leaves the menu bar: it looks as at the start again.
close_menu() {
  key Escape; until_ok no_popups || return 1
  until_ok same_as start.png "${WIDTH}x18+$X+$Y"
}
# The screen inside REGION has changed from FROM and stays as it is (two screenshots in a row
# agree); it is then kept in OUT. Usage: until_ok changed_and_still FROM OUT REGION
changed_and_still() {
  shot now.png
  if [ "$(differ "$1" now.png "$3")" -gt 20 ] && [ -f "still-$2" ] && [ "$(differ "still-$2" now.png "$3")" -eq 0 ]; then
    cp now.png "$2"; return 0
  fi
  cp now.png "still-$2"; return 1
}
# The screen now (now.png) against an earlier screenshot, inside a region.
same_as() { shot now.png; [ "$(differ "$1" now.png "$2")" -eq 0 ]; }
changed_from() { shot now.png; [ "$(differ "$1" now.png "$2")" -gt 20 ]; }

if [ "$story" = missing-atlas ]; then
  box=$(wait_window velkor2) ; [ -n "$box" ] || fail "no message box captioned velkor2"
  [ -z "$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null)" ] || fail "the main window appeared"
  shot box.png
  xdotool windowfocus --sync "$box" key Return
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  [ -z "$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null)" ] || fail "the main window appeared"
  [ "$(grep -c '^velkor: image.dat: No such file or directory$' velkor.err)" -eq 1 ] ||
    fail "stderr does not say once why: $(cat velkor.err)"
  rm -rf "$work"; exit 0
fi

win=$(wait_window Velkor); [ -n "$win" ] || fail "no window captioned Velkor"
eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT
if [ "$story" = frame-wm ]; then
  # The whole window, the manager's frame (as it reports it) included, is 700 x 600.
  outer_size() {
    read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | awk -F'= ' '{gsub(",", ""); print $2}')
    [ -n "${b:-}" ] && [ $((l + r + t + b)) -gt 0 ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ $((WIDTH + l + r)) -eq 700 ] && [ $((HEIGHT + t + b)) -eq 600 ]
  }
  until_ok outer_size || fail "the window with its frame is $((WIDTH + ${l:-0} + ${r:-0}))x$((HEIGHT + ${t:-0} + ${b:-0})), expected 700x600"
  kill "$pid"; wait "$pid" 2>/dev/null; kill "$wm"; wait "$wm" 2>/dev/null
  rm -rf "$work"; exit 0
fi
# Device pixels of the window's 700 x 600 (the size times the scale, rounded as Qt rounds it).
device() { awk -v n="$1" -v s="${scale:-1}" 'BEGIN { printf "%d", n * s + 0.5 }'; }
[ "$WIDTH" -eq "$(device 700)" ] && [ "$HEIGHT" -eq "$(device 600)" ] ||
  fail "window is ${WIDTH}x$HEIGHT, expected $(device 700)x$(device 600)"
rotor="300x300+$((X + 250))+$((Y + 120))"  # the front rotor and its housing face
# The view's top: the first row of the background colour below the menu bar and the toolbar.
# Also waits until the window has finished drawing: the same in two screenshots in a row.
view_top() {
  shot start.png
  vtop=$(convert start.png -crop "1x$(device 200)+$((X + 5))+$Y" +repage txt:- | awk -F'[,:]' '/#1A1A99/ {print $2; exit}')
  [ -n "$vtop" ] || return 1
  if [ -f settled.png ] && [ "$(differ settled.png start.png "${WIDTH}x$HEIGHT+$X+$Y")" -eq 0 ]; then return 0; fi
  cp start.png settled.png; return 1
}
until_ok view_top || fail "no view background below the menu bar and toolbar"
toolbar="${WIDTH}x$((vtop - 20))+$X+$((Y + 20))"
VH=$((HEIGHT - vtop))  # the view's height

case "$story" in
turns)
  key Up Up Up Up Up Up Up Up Up Up  # 3 rotor degrees a frame
  shot a.png
  rotor_moved() { shot b.png; [ "$(differ a.png b.png "$rotor")" -gt 500 ]; }
  until_ok rotor_moved || fail "the rotor area did not change between two screenshots"
  ;;
hidpi-*)
  # On a screen scaled by the story's factor the view has that many device pixels per pixel of its
  # own: the engine fills them all as velkor-render draws it at the device size, the overlay keeps
  # its size beside the menus (its text cell as the raster engine paints it at that scale), and a
  # drag of 20 of the view's pixels turns the camera by 10 degrees as on any screen.
  render=$(dirname "$velkor")/velkor-render
  # The view's GL window, the tallest in the main window: its device size and top (at a fractional
  # scale the bar above may cover its first row, so it is not found by its colour).
  read -r VW VHd vy < <(xwininfo -tree -id "$win" | awk '{
      for (i = 1; i < NF; i++) if ($i ~ /^[0-9]+x[0-9]+[+-]/) {
        split($i, g, /[x+-]/); split($(i + 1), a, /[+-]/)
        if (g[2] > best) { best = g[2]; line = g[1] " " g[2] " " a[3] }
      } } END { print line }')
  [ -n "${vy:-}" ] || fail "no view window in the main window"
  vtop=$((vy - Y))
  VHl=$(awk -v n="$VHd" -v s="$scale" 'BEGIN { printf "%d", n / s + 0.5 }')  # the view's own height
  read -r w h x y _ < <(QT_QPA_PLATFORM=offscreen "$reference" 0 "$VHl" ref.png "ratio=$scale") || fail "no reference"
  convert ref.png -crop "${w}x${h}+${x}+${y}" +repage want.png
  convert start.png -crop "${w}x${h}+$((X + x))+$((Y + vtop + y))" +repage cell.png
  [ "$(differ cell.png want.png "${w}x${h}+0+0")" -eq 0 ] ||
    fail "the text cell ${w}x$h at $x,$y does not read \"    0 rpm\" as at scale $scale"
  view="${VW}x$VHd+$X+$((Y + vtop))"
  # A picture of the view with its text cell painted over with the background, and its first row
  # (at a fractional scale the bar above, a window of its own on X, may round down over it).
  blank_cell() {
    convert "$1" -fill 'rgb(26,26,153)' -draw "rectangle $x,$y $((x + w)),$((y + h))" -draw "rectangle 0,0 $VW,0" "$2"
  }
  view_of() { convert "$1" -crop "$view" +repage "$2" && blank_cell "$2" "$2"; }  # SCREENSHOT OUT
  # The bounding box of what is not the background: "W H X Y".
  engine_box() {
    convert "$1" -fuzz 3% -fill black -opaque 'rgb(26,26,153)' -fill white +opaque black -trim \
      -format '%w %h %X %Y' info: | tr -d +
  }
  near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }  # A B: within 2 pixels
  drawn_as() {  # VIEW YAW: the view's engine box is velkor-render's at that yaw
    "$render" --width "$VW" --height "$VHd" --no-overlay --yaw "$2" --out "render-$2.png" 2>render.err ||
      fail "velkor-render: $(cat render.err)"
    blank_cell "render-$2.png" "want-$2.png"
    read -r sw sh sx sy < <(engine_box "$1")
    read -r rw rh rx ry < <(engine_box "want-$2.png")
    echo "scale $scale yaw $2: window ${sw}x$sh+$sx+$sy, velkor-render ${rw}x$rh+$rx+$ry"
    near "$sw" "$rw" && near "$sh" "$rh" && near "$sx" "$rx" && near "$sy" "$ry"
  }
  view_of start.png view.png
  drawn_as view.png 295 || fail "the engine does not fill the view's ${VW}x$VHd device pixels"
  from_x=$(device 300) to_x=$(device 320) at_y=$(device 300)
  xdotool mousemove --window "$win" "$from_x" "$at_y" mousedown 1 mousemove --window "$win" "$to_x" "$at_y" mouseup 1
  until_ok changed_and_still start.png dragged.png "$view" || fail "the drag did not turn the camera"
  view_of dragged.png turned.png
  drawn_as turned.png 305 || fail "a drag of 20 of the view's pixels did not turn the camera by 10 degrees"
  # The pictures at a whole scale are their pixels repeated: the toolbar's first buttons and the
  # About box's picture have no colour of their own beyond their palette's (and the face's and
  # edges'), where smooth scaling makes hundreds. Over the buttons the pointer must not rest.
  colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
  if [ "${scale%.*}" = "$scale" ]; then
    xdotool mousemove 1 "$((Y + HEIGHT + 50))"
    buttons="$(device 150)x$(device 26)+$X+$((Y + $(device 22)))"
    bar_still() { shot bar.png; [ -f bar-last.png ] && [ "$(differ bar-last.png bar.png "$buttons")" -eq 0 ] && return 0; cp bar.png bar-last.png; return 1; }
    until_ok bar_still || fail "the toolbar did not settle (bar.png)"
    n=$(colours bar.png "$buttons"); echo "scale $scale: the toolbar's first buttons have $n colours"
    [ "$n" -le 12 ] || fail "the toolbar's first buttons have $n colours at scale $scale (bar.png)"
    open_menu alt+h menu.png || fail "the help menu did not open"
    xdotool key a
    box=$(wait_window 'velkorのﾊﾞｰｼﾞｮﾝ情報'); [ -n "$box" ] || fail "no About box"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    texts_shown() { shot about.png; [ "$(dark about.png "${WIDTH}x${HEIGHT}+$X+$Y")" -gt 200 ]; }
    until_ok texts_shown || fail "the About box holds no texts"
    n=$(colours about.png "$(device 48)x$(device 48)+$X+$Y"); echo "scale $scale: the About box's picture has $n colours"
    [ "$n" -le 8 ] || fail "the About box's picture has $n colours at scale $scale (about.png)"
  fi
  ;;
rpm-text)
  read -r w h x y _ < <(QT_QPA_PLATFORM=offscreen "$reference" 3 "$VH" ref.png) || fail "no reference"
  convert ref.png -crop "${w}x${h}+${x}+${y}" +repage want.png
  cell_reads() {
    shot s.png
    convert s.png -crop "${w}x${h}+$((X + x))+$((Y + vtop + y))" +repage cell.png
    [ "$(differ cell.png want.png "${w}x${h}+0+0")" -eq 0 ]
  }
  key Up Up Up Up Up Up Up Up Up Up
  until_ok cell_reads || fail "the text cell does not read \"   30 rpm\""
  ;;
tachometer)
  # Lower-left corner: the red "8" and the yellow "7" of the scale, the white needle.
  corner="130x130+$X+$((Y + HEIGHT - 130))"
  digits_shown() {
    shot t.png
    red=$(convert t.png -crop "$corner" +repage -fill black +opaque 'rgb(255,20,0)' -fill white -opaque 'rgb(255,20,0)' -format '%[fx:mean*w*h]' info:)
    yellow=$(convert t.png -crop "$corner" +repage -fill black +opaque 'rgb(240,240,0)' -fill white -opaque 'rgb(240,240,0)' -format '%[fx:mean*w*h]' info:)
    [ "${red%.*}" -gt 5 ] && [ "${yellow%.*}" -gt 5 ]
  }
  key m
  until_ok digits_shown || fail "no tachometer digits (red $red, yellow $yellow pixels)"
  ;;
drag)
  shot before.png
  xdotool mousemove --window "$win" 300 300 mousedown 1 mousemove --window "$win" 340 300 \
          mousemove --window "$win" 380 310 mouseup 1
  camera_turned() { shot after.png; [ "$(differ before.png after.png "600x450+$X+$Y")" -gt 5000 ]; }
  until_ok camera_turned || fail "the camera did not turn"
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
  bx=$((X + 18)) by=$((Y + vtop - 20))  # on the exit button
  xdotool mousemove "$bx" "$by"
  until_ok popup_drawn tip.png || fail "no tooltip after resting on the exit button"
  tx=$px ty=$py tw=$pw th=$ph
  [ $((tx - bx)) -lt 40 ] && [ $((ty - by)) -lt 40 ] && [ "$tw" -lt 80 ] || fail "tooltip ${tw}x$th at $tx,$ty"
  [ "$(dark tip.png "${tw}x${th}+$tx+$ty")" -gt 20 ] || fail "the tooltip holds no text"
  convert tip.png -crop "$((tx + tw + 20))x$((ty + th + 20))+$X+$Y" +repage tooltip.png
  ;;
speed-menu)
  open_menu alt+s fixed.png || fail "the speed menu did not open"
  mx=$px my=$py mw=$pw mh=$ph menu="${pw}x${ph}+$px+$py"
  close_menu || fail "the speed menu did not close"
  # M switches to accelerator mode; its toolbar button shows pressed at the next idle update.
  shot bar0.png; key m
  until_ok changed_from bar0.png "$toolbar" || fail "the mode button does not show pressed after M"
  open_menu alt+s accel.png && [ "$px" = "$mx" ] && [ "$py" = "$my" ] || fail "the speed menu did not open again"
  before=$(dark fixed.png "$menu") after=$(dark accel.png "$menu")
  # Two of three items greyed: most of their black text is gone.
  [ "$after" -lt $((before * 2 / 3)) ] || fail "speed items not greyed in accelerator mode ($before -> $after dark pixels)"
  convert accel.png -crop "$((mx + mw + 20 - X))x$((my + mh + 20 - Y))+$X+$Y" +repage speed-menu.png
  ;;
stroke-checked)
  open_menu alt+v menu0.png || fail "the stroke menu did not open"
  mx=$px my=$py mw=$pw mh=$ph
  close_menu || fail "the stroke menu did not close"
  # The button follows at the next idle update; a loaded machine may take a while to get there.
  shot bar0.png; key c
  until_ok changed_from bar0.png "$toolbar" || fail "no toolbar button shows pressed after C"
  open_menu alt+v menu1.png || fail "the stroke menu did not open again"
  [ "$(differ menu0.png menu1.png "${mw}x${mh}+$mx+$my")" -gt 10 ] || fail "the stroke display item shows no check mark after C"
  convert menu1.png -crop "$((mx + mw + 20 - X))x$((my + mh + 20 - Y))+$X+$Y" +repage stroke-checked.png
  ;;
about)
  key Up Up Up Up Up Up Up Up Up Up
  open_menu alt+h menu.png || fail "the help menu did not open"
  xdotool key a
  box=$(wait_window 'velkorのﾊﾞｰｼﾞｮﾝ情報'); [ -n "$box" ] || fail "no About box"
  eval "$(xdotool getwindowgeometry --shell "$box")"; bx=$X by=$Y bw=$WIDTH bh=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$win")"
  texts_shown() { shot a1.png; [ "$(dark a1.png "${bw}x${bh}+$bx+$by")" -gt 200 ]; }
  until_ok texts_shown || fail "the About box holds no texts"
  below="${bw}x120+$bx+$((by + bh + 5))"  # the rotor below the box
  engine_turns() { shot a2.png; [ "$(differ a1.png a2.png "$below")" -gt 200 ]; }
  until_ok engine_turns || fail "the engine stopped behind the About box"
  cp a1.png about.png
  xdotool windowfocus --sync "$box" key Escape
  about_gone() { [ -z "$(xdotool search --onlyvisible --name 'velkorのﾊﾞｰｼﾞｮﾝ情報' 2>/dev/null)" ]; }
  until_ok about_gone || fail "Esc did not close the About box"
  kill -0 "$pid" 2>/dev/null || fail "closing the About box ended the program"
  ;;
exit-menu)
  open_menu alt+a menu.png || fail "the application menu did not open"
  xdotool key x
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
exit-toolbar)
  xdotool mousemove "$((X + 18))" "$((Y + vtop - 20))" click 1
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
open)
  home_tree > home-before.txt
  key ctrl+o
  until_ok popup_drawn dialog.png || fail "Ctrl+O showed no file dialog"
  title=$(xdotool getwindowname "$popup")
  [ "$title" = "開く" ] || fail "the file dialog is titled \"$title\", not in Japanese"
  # A file opened for real: its name typed into the dialog, then Return.
  xdotool windowfocus --sync "$popup" type --delay 20 "$work/image.dat"
  xdotool windowfocus --sync "$popup" key Return
  until_ok no_popups || fail "the file dialog stayed"
  kill -0 "$pid" 2>/dev/null || fail "opening a file ended the program"
  [ "$(xdotool getwindowname "$win")" = Velkor ] || fail "the caption changed to \"$(xdotool getwindowname "$win")\""
  key Escape
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  # The dialog kept nothing: the home is as it was (no settings file, no folder, no lock).
  home_tree > home-after.txt
  diff home-before.txt home-after.txt > home.diff || fail "the file dialog changed the home: $(tr '\n' ' ' < home.diff)"
  ;;
keys)
  # The speed text of a given speed reads as the reference draws it.
  reads() {  # SPEED [angles]
    local speed=$1; shift
    read -r w h x y _ < <(QT_QPA_PLATFORM=offscreen "$reference" "$speed" "$VH" ref.png "$@" 2>/dev/null) || return 1
    convert ref.png -crop "${w}x${h}+${x}+${y}" +repage want.png
    shot s.png
    convert s.png -crop "${w}x${h}+$((X + x))+$((Y + vtop + y))" +repage cell.png
    [ "$(differ cell.png want.png "${w}x${h}+0+0")" -eq 0 ]
  }
  key Up Up Up Up Up Up Up Up Up Up
  until_ok reads 3 || fail "the text cell does not read \"   30 rpm\""
  # Alt combinations the menu bar does not take change nothing; the Up after them shows they came.
  key alt+x alt+z alt+Up alt+Down alt+Left alt+c Up
  until_ok reads 3.3 || fail "the text cell does not read \"   33 rpm\" after Alt+X, Alt+Up and Up"
  key x
  until_ok reads 0 || fail "X did not stop the engine"
  # Shift with 5 shows the angles as 5 does; Shift with 0 keeps them at 0.
  key shift+0 shift+5
  until_ok reads 0 angles || fail "Shift+5 did not show the angles"
  key shift+5
  until_ok reads 0 || fail "Shift+5 again did not hide the angles"
  ;;
german)
  key 5
  read -r w h x y _ < <(LC_ALL=C QT_QPA_PLATFORM=offscreen "$reference" 0 "$VH" ref.png angles) || fail "no reference"
  convert ref.png -crop "${w}x${h}+${x}+${y}" +repage want.png
  cell_reads() {
    shot s.png
    convert s.png -crop "${w}x${h}+$((X + x))+$((Y + vtop + y))" +repage cell.png
    [ "$(differ cell.png want.png "${w}x${h}+0+0")" -eq 0 ]
  }
  until_ok cell_reads || fail "the text does not read \"  0.0 rpm   roter=0.0   shaft=0.0\" in the German locale"
  ;;
wheel)
  view="600x400+$X+$((Y + vtop))"
  inside="$((X + 350)) $((Y + vtop + 200))"
  xdotool mousemove $inside click 4 click 4 click 4
  until_ok changed_and_still start.png closer.png "$view" || fail "three notches forward did not zoom"
  # Over the toolbar the wheel does nothing: three back over the view are a change from the
  # closer picture, and three forward again give it back exactly. Had the toolbar's three counted,
  # the three back would have given the closer picture itself.
  xdotool mousemove "$((X + 300))" "$((Y + vtop - 15))" click 4 click 4 click 4
  xdotool mousemove $inside click 5 click 5 click 5
  until_ok changed_and_still closer.png farther.png "$view" || fail "three notches back did not move the camera away"
  xdotool click 4 click 4 click 4
  until_ok same_as closer.png "$view" || fail "three notches forward did not give the closer picture back"
  ;;
menu-esc)
  open_menu alt+s menu.png || fail "the speed menu did not open"
  key Escape
  until_ok no_popups || fail "Esc did not close the menu"
  kill -0 "$pid" 2>/dev/null || fail "Esc with a menu open ended the program"
  # The keys are the view's again: M shows the mode button pressed.
  shot bar0.png; key m
  until_ok changed_from bar0.png "$toolbar" || fail "M after the menu closed did not reach the view"
  until_ok same_as start.png "${WIDTH}x18+$X+$Y" || fail "the menu bar does not look as at the start"
  key Escape
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
menu-keys)
  # After a click in the view the menus take their keys: Alt+S, Down, Esc, a letter, Enter.
  view="600x400+$X+$((Y + vtop))"
  xdotool mousemove "$((X + 350))" "$((Y + vtop + 200))" click 1
  open_menu alt+s menu.png || fail "Alt+S after a click in the view opened no menu"
  menu="${pw}x${ph}+$px+$py"
  key Down
  until_ok changed_and_still menu.png down.png "$menu" || fail "Down in the open menu changed nothing"
  close_menu || fail "Esc did not close the menu"
  still() { shot a.png; sleep 0.3; shot b.png; [ "$(differ a.png b.png "$view")" -eq 0 ]; }
  turning() { shot a.png; sleep 0.3; shot b.png; [ "$(differ a.png b.png "$view")" -gt 500 ]; }
  open_menu alt+s menu.png && key u || fail "the speed menu did not open again"
  until_ok turning || fail "U in the speed menu did not speed the engine up"
  open_menu alt+s menu.png && key Down Down Return || fail "the speed menu did not open a third time"
  until_ok still || fail "Down, Down and Enter in the speed menu did not stop the engine"
  ;;
overflow-menu)
  # A window of 260 pixels: the Help menu's title no longer fits in the menu bar, and Alt+H opens
  # the menu at the window, inside the screen, below the bar.
  xdotool windowsize --sync "$win" 260 600
  eval "$(xdotool getwindowgeometry --shell "$win")"
  until_ok changed_and_still start.png narrow.png "260x$((vtop - 20))+$X+$((Y + 20))" ||
    fail "the toolbar did not follow the narrow window"
  open_menu alt+h menu.png || fail "Alt+H opened no menu"
  echo "window ${WIDTH} pixels wide at x $X; the menu ${pw}x$ph at $px,$py"
  [ "$px" -ge "$X" ] && [ $((px + pw)) -le $((X + WIDTH)) ] && [ "$py" -ge "$Y" ] && [ "$py" -le $((Y + 40)) ] ||
    fail "the Help menu opened at $px,$py (${pw} wide), the window spans $X to $((X + WIDTH))"
  ;;
overflow-esc)
  # A narrow window: the toolbar's last buttons move into its overflow panel, opened with ».
  xdotool windowsize --sync "$win" 300 600
  eval "$(xdotool getwindowgeometry --shell "$win")"
  until_ok changed_and_still start.png narrow.png "300x$((vtop - 20))+$X+$((Y + 20))" ||
    fail "the toolbar did not follow the narrow window"
  ext_x=$((X + WIDTH - 6)) ext_y=$((Y + (20 + vtop) / 2))
  below="300x60+$X+$((Y + vtop + 2))"  # just below the bar: the view, or the open panel over it
  xdotool mousemove "$ext_x" "$ext_y" click 1
  until_ok changed_and_still narrow.png panel.png "$below" || fail "the overflow panel did not open"
  key Escape
  until_ok same_as narrow.png "$below" || fail "Esc did not close the overflow panel"
  kill -0 "$pid" 2>/dev/null || fail "Esc with the overflow panel open ended the program"
  key Escape
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  ;;
*) fail "unknown story" ;;
esac
[ -n "${pid:-}" ] && { kill "$pid"; wait "$pid" 2>/dev/null; }
if [ -n "${VELKOR_E2E_KEEP:-}" ]; then echo "pictures in $work"; else rm -rf "$work"; fi
exit 0
