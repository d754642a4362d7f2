#!/usr/bin/env bash
# The viewer's start on each window system, one story per run: window_system.sh STORY VELKOR ATLAS
#   wayland-native       under a headless Wayland compositor (weston) and no X: the window opens
#                        natively and its view paints the engine (checked in a screenshot)
#   wayland-unreachable  WAYLAND_DISPLAY names no compositor, X is there (DISPLAY, xvfb-run): the
#                        window opens on X after exactly one line saying why
#   no-display           neither display: status 1 and exactly one line
#   dead-x               DISPLAY names no X server: status 1 and exactly one line, no abort
#   wayland-overflow     under weston nested in an X server of the story's own, its output too narrow
#                        for the toolbar: the toolbar's overflow panel (») shows above the view, and
#                        a click on a button in it (About) carries out its command
#   desktop-paint-S      under weston's desktop shell on its x11 backend at scale S, nested in an X
#                        server of the story's own, with no pointer motion at all: in each of several
#                        starts the view is drawn without any input, and a turning engine keeps
#                        changing it
#   menu-keys-C          under compositor C (weston: its desktop shell on its x11 backend; mutter),
#                        nested in an X server of the story's own: after a click in the view the
#                        menus take their keys (Alt+S, Down, Esc, a letter, Enter)
#   overflow-menu-weston under weston's desktop shell (as above): a window narrowed to 260 pixels
#                        opens the Help menu, whose title the menu bar hides, at the window (Alt+H);
#                        Esc closes it, and after a click in the view the toolbar's overflow panel
#                        opens at its mark and Esc closes it
#   platforms            every platform plugin Qt has here, chosen with QT_QPA_PLATFORM, with and
#                        without XDG_RUNTIME_DIR: the window shows (X on a display of its own, Wayland
#                        under weston), or status 1 and one line naming the reason, or (the platforms
#                        that show nothing) the program runs after one line saying so
# Needs weston (with its headless and X backends and weston-screenshooter) and ImageMagick; the
# stories on X servers of their own also Xvfb, xdotool and xwininfo, mutter's also mutter and
# dbus-daemon. Screenshots stay in the scratch folder on failure, and always when
# VELKOR_E2E_KEEP is set (to look at them).
set -uo pipefail
story=$1 velkor=$2 atlas=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-ws-$story.XXXXXX") || exit 1  # mktemp says why; never work in the folder we were started in
cd "$work" || exit 1
cp "$atlas" image.dat || exit 1
pids=()
cleanup() { for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done; }  # the viewer before weston
trap cleanup EXIT
fail() { echo "FAIL [$story]: $*  (files in $work)"; [ -f err.txt ] && sed 's/^/  stderr: /' err.txt; exit 1; }
# CHECK...: runs the check until it succeeds, for 60 s at most. A sanitized viewer on two loaded
# cores takes seconds a step (each screenshot one or two); the limit only ends a failed story.
until_ok() {
  local end=$((SECONDS + 60))
  while [ $SECONDS -lt $end ]; do "$@" && return 0; sleep 0.2; done; return 1
}
# own_x WxH: an X server of the story's own; sets x_display. The server takes a free display
# number itself (from 0 up) and names it once it is ready: stories side by side never share one,
# and none takes the numbers from 990 up, where dead-x looks for one that no server has.
own_x() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -noreset -nolisten tcp 3> display.txt > xvfb.log 2>&1 & pids+=($!)
  until_ok grep -qs '^[0-9]' display.txt || fail "Xvfb did not start"
  x_display=:$(head -1 display.txt)
}
# nested KIND WxH SCALE: an X server of the story's own with a compositor nested in it, its output
# WxH at SCALE: weston's desktop shell on its x11 backend ("weston") or mutter ("mutter", scale 1).
# The pointer rests inside the compositor's window, which so has the X server's keyboard, where no
# window of the viewer's goes (weston's panel, mutter's far corner). Sets DISPLAY (for the screenshots and the input;
# the viewer gets none), WAYLAND_DISPLAY, XDG_RUNTIME_DIR, output (the compositor's window) and
# compositor (KIND). weston's keys do not repeat here, so that open_menu can hold them down.
nested() {
  local kind=$1 size=$2 scale=$3
  compositor=$kind
  unset QT_QPA_PLATFORM XDG_SESSION_TYPE
  export XDG_RUNTIME_DIR=$work/runtime; mkdir -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=wayland-velkor-$kind
  local w=${size%x*} h=${size#*x}
  own_x "$((w * scale + 100))x$((h * scale + 100))"; export DISPLAY=$x_display
  # Off the compositor's window until it is there: it learns the pointer's place as it enters.
  xdotool mousemove $((w * scale + 50)) $((h * scale + 50))
  case $kind in
  weston)
    printf '[keyboard]\nrepeat-rate=0\n' > weston.ini
    weston --backend=x11-backend.so --use-pixman --width="$w" --height="$h" --scale="$scale" \
           --socket="$WAYLAND_DISPLAY" --idle-time=0 --config="$work/weston.ini" > compositor.log 2>&1 & pids+=($!)
    rest="$((w * scale / 2)) $((4 * scale))" ;;  # on the panel
  mutter)
    # A session bus of its own, which mutter needs; its output's size through its debug setting.
    dbus-daemon --session --nofork --print-address=3 3> bus.txt > dbus.log 2>&1 & pids+=($!)
    until_ok grep -qs . bus.txt || fail "no session bus for mutter"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 bus.txt) MUTTER_DEBUG_DUMMY_MODE_SPECS="$size" \
      mutter --nested --wayland --no-x11 --wayland-display="$WAYLAND_DISPLAY" > compositor.log 2>&1 & pids+=($!)
    rest="$((w - 2)) $((h - 2))" ;;  # the far corner: mutter puts the window in the middle
  esac
  until_ok test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "$kind did not start"
  mapped() {
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do xwininfo -id "$id" | grep -q IsViewable && return 0; done
    return 1
  }
  until_ok mapped || fail "no window of $kind's on the X server"
  output="$((w * scale))x$((h * scale))+0+0"
  xdotool mousemove $rest
}
# start_viewer: the viewer under the nested compositor, until its view is drawn (view_box) and
# the output stays as it is (then in start.png).
start_viewer() {
  env -u DISPLAY "$velkor" 2> err.txt & viewer=$!
  until_ok view_box || fail "no view in the compositor's output (now.png)"
  grep -q "running through X" err.txt && fail "it runs through X, not on Wayland"
  settled() { cp now.png last.png; view_box && [ "$(differ last.png now.png "$output")" -eq 0 ]; }
  until_ok settled || fail "the output did not settle (now.png)"
  cp now.png start.png
}
# open_menu KEYS CHECK...: the keys that open a menu (xdotool's form, alt+s), then CHECK until it
# holds. weston takes a menu's grab only with the serial of the latest key event: a release that
# reaches it before a busy viewer (sanitized, on a loaded machine) asks for the menu keeps the
# menu shut. There the keys so stay down until CHECK holds; mutter takes the press's serial.
open_menu() {
  local keys=$1 ok; shift
  [ "$compositor" = weston ] || { xdotool key "$keys"; until_ok "$@"; return; }
  xdotool keydown "$keys"; until_ok "$@"; ok=$?; xdotool keyup "$keys"; return $ok
}
shot() { kill -0 "$viewer" 2>/dev/null || fail "the viewer exited"; import -window root "$1"; }
differ() { compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }'; }
# The view once it is drawn: the box of its clear colour in the compositor's output, vw vh vx vy.
view_box() {
  shot now.png
  convert now.png -crop "$output" +repage -fuzz 2% -fill black +opaque 'rgb(26,26,153)' -fill white -opaque 'rgb(26,26,153)' mask.png
  [ "$(convert mask.png -format '%[fx:round(mean*w*h)]' info:)" -gt 50000 ] || return 1
  read -r vw vh vx vy < <(convert mask.png -trim -format '%w %h %X %Y\n' info: | tr -d +)
}
# The screen inside REGION has changed from FROM and stays as it is in two screenshots in a row;
# it is then kept in OUT. Usage: until_ok changed_and_still FROM OUT REGION
changed_and_still() {
  shot now.png
  if [ "$(differ "$1" now.png "$3")" -gt 20 ] && [ -f "still-$2" ] && [ "$(differ "still-$2" now.png "$3")" -eq 0 ]; then
    cp now.png "$2"; return 0
  fi
  cp now.png "still-$2"; return 1
}
same_as() { shot now.png; [ "$(differ "$1" now.png "$2")" -eq 0 ]; }
one_line() {  # FILE PATTERN: the file is exactly one line and it matches
  [ "$(wc -l < "$1")" -eq 1 ] && grep -qE "$2" "$1"
}

case "$story" in
wayland-native)
  export XDG_RUNTIME_DIR=$work/runtime; mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset DISPLAY QT_QPA_PLATFORM
  export WAYLAND_DISPLAY=wayland-velkor-test
  # --debug lets weston-screenshooter take pictures; --idle-time=0 keeps the output from fading.
  weston --backend=headless-backend.so --use-pixman --width=1600 --height=1200 --idle-time=0 \
         --socket="$WAYLAND_DISPLAY" --debug > weston.log 2>&1 & pids+=($!)
  until_ok test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
  "$velkor" 2> err.txt & pids+=($!)
  clear='rgb(26,26,153)'  # the view's clear colour
  # The view is painted once a screenshot holds a large area of the clear colour.
  painted() {
    kill -0 "${pids[1]}" 2>/dev/null || fail "the viewer exited"
    rm -f wayland-screenshot-*.png
    weston-screenshooter >/dev/null 2>&1 || return 1
    shot=$(ls wayland-screenshot-*.png 2>/dev/null | head -1)
    [ -n "$shot" ] || return 1
    mv "$shot" shot.png
    convert shot.png -fuzz 2% -fill black +opaque "$clear" -fill white -opaque "$clear" mask.png
    [ "$(convert mask.png -format '%[fx:round(mean*w*h)]' info:)" -gt 100000 ]
  }
  until_ok painted || fail "no painted view in the compositor's screenshot (shot.png)"
  grep -q "running through X" err.txt && fail "it said it runs through X"
  # Inside the clear colour's bounding box the engine is drawn, lit: many pixels that are not the
  # background, and bright metal among them.
  box=$(convert mask.png -trim -format '%wx%h%O' info:)
  read -r others bright < <(convert shot.png -crop "$box" +repage \
    \( +clone -fuzz 2% -fill black -opaque "$clear" -fill white +opaque "$clear" -format '%[fx:round(mean*w*h)] ' -write info: +delete \) \
    -colorspace Gray -threshold 60% -format '%[fx:round(mean*w*h)]\n' info:)
  [ "${others:-0}" -gt 20000 ] || fail "only ${others:-0} engine pixels in the view ($box)"
  [ "${bright:-0}" -gt 5000 ] || fail "only ${bright:-0} lit pixels in the view ($box)"
  ;;
wayland-unreachable)
  [ -n "${DISPLAY:-}" ] || fail "needs an X display (xvfb-run)"
  export XDG_RUNTIME_DIR=$work/runtime; mkdir -m 700 "$XDG_RUNTIME_DIR"
  WAYLAND_DISPLAY=velkor-no-compositor-$$ "$velkor" 2> err.txt & pids+=($!)
  window() { [ -n "$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null)" ]; }
  until_ok window || fail "no window on X"
  one_line err.txt "^velkor: running through X, not natively on Wayland: cannot connect to the Wayland display .*velkor-no-compositor-$$" ||
    fail "not exactly one line saying why it runs through X"
  ;;
no-display|dead-x)
  if [ "$story" = no-display ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=tty "$velkor" 2> err.txt; status=$?
    pattern="^velkor: cannot open a window: neither WAYLAND_DISPLAY nor DISPLAY is set$"
  else
    n=990; while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=x11 DISPLAY=":$n" "$velkor" 2> err.txt; status=$?
    pattern="^velkor: cannot open a window: .*:$n"
  fi
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  one_line err.txt "$pattern" || fail "not exactly one line saying no window can be opened"
  ;;
wayland-overflow)
  unset QT_QPA_PLATFORM XDG_SESSION_TYPE
  export XDG_RUNTIME_DIR=$work/runtime; mkdir -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=wayland-velkor-overflow
  own_x 640x700
  export DISPLAY=$x_display  # for weston, the screenshots and the pointer; the viewer gets none
  # The kiosk shell fits the window to the output: 300 x 600, too narrow for the toolbar.
  weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --width=300 --height=600 \
         --socket="$WAYLAND_DISPLAY" --idle-time=0 > weston.log 2>&1 & pids+=($!)
  until_ok test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
  env -u DISPLAY "$velkor" 2> err.txt & pids+=($!)
  output=300x600+0+0  # weston's window on the X server
  shot() { import -window root -crop "$output" +repage "$1"; }
  differ() { compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }'; }
  count() { convert "$1" -crop "$2" +repage -fuzz "$4" -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:round(mean*w*h)]' info:; }
  # The window has drawn (its view's clear colour below the bars) and stays as it is.
  settled() {
    kill -0 "${pids[2]}" 2>/dev/null || fail "the viewer exited"
    shot now.png
    vtop=$(convert now.png -crop 1x200+5+0 +repage txt:- | awk -F'[,:]' '/#1A1A99/ {print $2; exit}')
    [ -n "$vtop" ] && [ -f last.png ] && [ "$(differ last.png now.png "$output")" -eq 0 ] && { cp now.png "$1"; return 0; }
    cp now.png last.png; return 1
  }
  until_ok settled start.png || fail "the window did not settle (now.png)"
  grep -q "running through X" err.txt && fail "it runs through X, not on Wayland"
  # Below the bar at its right end: the view, or the panel over it.
  below="60x300+240+$((vtop + 1))"
  xdotool mousemove 294 $(((20 + vtop) / 2)) click 1  # the » at the bar's right end
  panel_shown() { settled panel.png && [ "$(count panel.png "$below" 'rgb(192,192,192)' 2%)" -gt 2000 ]; }
  until_ok panel_shown || fail "no overflow panel over the view (now.png)"
  # The About button's yellow question mark, the lowest yellow in the panel (the flame above has
  # some too): a click on it shows the About box.
  read -r qx qy < <(convert panel.png -crop "$below" +repage -fuzz 10% -fill black +opaque 'rgb(255,255,0)' \
                      -fill white -opaque 'rgb(255,255,0)' txt:- | awk -F'[,: ]+' '/#FFFFFF/ { x[NR] = $1; y[NR] = $2 }
                      END { for (i in y) if (y[i] > m) m = y[i]
                            for (i in y) if (y[i] > m - 14) { sx += x[i]; n++ }
                            if (n) printf "%d %d\n", sx / n, m - 6 }')
  [ -n "${qy:-}" ] || fail "no question mark in the panel (panel.png)"
  dialog_grey() { count "$1" "$output" 'rgb(239,239,239)' 1%; }  # the dialogs' face, as the menu bar's
  before=$(dialog_grey panel.png)
  xdotool mousemove $((240 + qx)) $((vtop + 1 + qy)) click 1
  about_shown() { settled about.png && [ "$(dialog_grey about.png)" -gt $((before + 5000)) ] &&
                  [ "$(count about.png "$below" 'rgb(192,192,192)' 2%)" -lt 2000 ]; }
  until_ok about_shown || fail "the About button in the panel did not show the About box (now.png)"
  xdotool key Escape
  about_gone() { settled closed.png && [ "$(dialog_grey closed.png)" -lt $((before + 1000)) ]; }
  until_ok about_gone || fail "Esc did not close the About box"
  kill -0 "${pids[2]}" 2>/dev/null || fail "the viewer exited"
  ;;
desktop-paint-*)
  scale=${story#desktop-paint-}
  nested weston 900x760 "$scale"
  clear='rgb(26,26,153)' face='rgb(192,192,192)'  # the view's clear colour, the toolbar's face
  count() { convert "$1" -crop "$output" +repage -fuzz 2% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:; }
  shot() { import -window root "$1"; }
  view_px=$((100000 * scale * scale))  # the drawn view has about 236,000 pixels of its clear colour at scale 1
  shown() { kill -0 "$viewer" 2>/dev/null || fail "the viewer exited"; shot now.png; [ "$(count now.png "$face")" -gt $((5000 * scale * scale)) ]; }
  painted() { kill -0 "$viewer" 2>/dev/null || fail "the viewer exited"; shot now.png; [ "$(count now.png "$clear")" -gt "$view_px" ]; }
  gone() { shot now.png; [ "$(count now.png "$clear")" -lt 1000 ]; }
  below_panel="$((900 * scale))x$((700 * scale))+0+$((40 * scale))"  # the panel's clock changes too
  changed() { shot now.png; [ "$(compare -metric AE -crop "$below_panel" last.png now.png null: 2>&1 | awk '{ printf "%d", $1 }')" -gt 500 ]; }
  # A start soon after weston's last repaint may be drawn where others are not: each start comes
  # a second after weston's start or the last window's end.
  for start in 1 2 3; do
    sleep 1
    env -u DISPLAY "$velkor" 2> err.txt & viewer=$!
    until_ok shown || fail "start $start: no window in the compositor's output (now.png)"
    from=$(date +%s%N)
    until_ok painted || { cp now.png "grey-$start.png"; fail "start $start: the view was not drawn without input (grey-$start.png)"; }
    echo "scale $scale start $start: view drawn $((($(date +%s%N) - from) / 1000000)) ms after the window showed"
    grep -q "running through X" err.txt && fail "it runs through X, not on Wayland"
    if [ "$start" = 1 ]; then
      # Keys turn the engine: every picture is a new one.
      xdotool key --delay 30 Up Up Up Up Up Up Up Up Up Up
      cp now.png last.png
      for turn in 1 2 3; do
        until_ok changed || fail "start $start: the turning engine did not change the view ($turn)"
        cp now.png last.png
      done
    fi
    kill "$viewer"; wait "$viewer" 2>/dev/null
    until_ok gone || fail "start $start: the window stayed"
  done
  ;;
overflow-menu-weston)
  # A window narrowed to 260 pixels by a drag on its right edge: the Help menu's title no longer
  # fits in the menu bar, and Alt+H opens the menu at the window, inside the screen.
  nested weston 900x760 1
  start_viewer
  right=$((vx + vw)) at_y=$((vy + 200))
  xdotool mousemove $((right + 1)) $at_y sleep 0.3 mousedown 1 sleep 0.2 mousemove $((right - 100)) $at_y sleep 0.1 \
          mousemove $((vx + 260)) $at_y sleep 0.3 mouseup 1 sleep 0.2 mousemove $rest
  narrow() { view_box && [ "$vw" -le 262 ] && [ "$vw" -ge 250 ]; }
  until_ok narrow || fail "the drag did not narrow the window to 260 pixels (now.png)"
  # A click on the title, as a user's before the keys: the window is the active one.
  xdotool mousemove $((vx + 60)) $((vy - 69)) sleep 0.2 click 1 sleep 0.2 mousemove $rest
  until_ok changed_and_still start.png narrow.png "$output" || fail "the narrow window did not settle"
  open_menu alt+h changed_and_still narrow.png menu.png "$output" || fail "Alt+H opened no menu"
  # What changed below the panel (where the pointer rests): the menu and its highlighted title,
  # all of it inside the window's width.
  read -r mw mh mx my < <(compare -metric AE -fuzz 1% narrow.png menu.png -compose src -highlight-color white \
                            -lowlight-color black diff.png 2>/dev/null; convert diff.png -fill black -draw 'rectangle 0,0 2000,39' \
                            -crop "$output" -trim -format '%w %h %X %Y\n' info: | tr -d +)
  echo "window ${vw} pixels wide at x $vx; the menu ${mw}x$mh at $mx,$my"
  [ "$mx" -ge $((vx - 3)) ] && [ $((mx + mw)) -le $((vx + vw + 3)) ] ||
    fail "the Help menu opened at x $mx to $((mx + mw)), the window spans $vx to $((vx + vw))"
  window="$((vw + 6))x$((vh + 120))+$((vx - 3))+$((vy - 116))"  # the window and what opens below its bars
  xdotool key Escape
  until_ok same_as narrow.png "$window" || fail "Esc did not close the Help menu"
  # After a click in the view (the view's window then has the compositor's keyboard), the toolbar's
  # overflow panel opens at its mark and Esc closes it.
  xdotool mousemove $((vx + vw / 2)) $((vy + 200)) sleep 0.2 click 1 sleep 0.3 \
          mousemove $((vx + vw - 10)) $((vy - 17)) sleep 0.2 click 1 sleep 0.2 mousemove $rest
  below_mark="40x300+$((vx + vw - 40))+$vy"  # the view below the mark, where the panel opens
  until_ok changed_and_still narrow.png panel.png "$below_mark" || fail "a click on the toolbar's overflow mark opened no panel"
  xdotool key Escape
  until_ok same_as narrow.png "$below_mark" || fail "Esc did not close the overflow panel after a click in the view"
  ;;
menu-keys-*)
  nested "${story#menu-keys-}" 900x760 1
  start_viewer
  # The menu bar's left end and what the speed menu covers below it; the view's middle.
  menu_area="300x160+$vx+$((vy - 60))" view="${vw}x$vh+$vx+$vy"
  # Into the view from outside it (the compositor sees the pointer move in), then the click that
  # gives the view the keyboard.
  xdotool mousemove $((vx + vw / 2)) $((vy + vh + 30)) sleep 0.2 mousemove $((vx + vw / 2)) $((vy + vh / 2)) sleep 0.2 click 1
  still() { shot a.png; sleep 0.3; shot b.png; [ "$(differ a.png b.png "$view")" -eq 0 ]; }
  turning() { shot a.png; sleep 0.3; shot b.png; [ "$(differ a.png b.png "$view")" -gt 500 ]; }
  until_ok still || fail "the plain start is no still engine"
  cp b.png start.png
  open_menu alt+s changed_and_still start.png menu.png "$menu_area" || fail "Alt+S after a click in the view opened no menu"
  xdotool key Down
  until_ok changed_and_still menu.png down.png "$menu_area" || fail "Down in the open menu changed nothing"
  xdotool key Escape
  until_ok same_as start.png "$menu_area" || fail "Esc did not close the menu"
  kill -0 "$viewer" 2>/dev/null || fail "Esc with a menu open ended the program"
  # The speed menu open again, seen where it covers the toolbar (the view below it may turn).
  bar_strip="200x24+$((vx + 60))+$((vy - 30))"
  reopen() { rm -f still-open.png; open_menu alt+s changed_and_still start.png open.png "$bar_strip"; }
  reopen || fail "Alt+S did not open the menu again"
  xdotool key u  # its first item by its letter: speed up
  until_ok turning || fail "U in the speed menu did not speed the engine up"
  reopen || fail "Alt+S did not open the menu a third time"
  xdotool key Down Down Return  # its third item, stop
  until_ok still || fail "Down, Down and Enter in the speed menu did not stop the engine"
  ;;
platforms)
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
  runtime=$work/runtime; mkdir -m 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-velkor-platforms
  weston --backend=headless-backend.so --use-pixman --width=1600 --height=1200 --idle-time=0 \
         --socket="$WAYLAND_DISPLAY" --debug > weston.log 2>&1 & pids+=($!)
  until_ok test -S "$runtime/$WAYLAND_DISPLAY" || fail "weston did not start"
  no_compositor=$work/empty-runtime; mkdir -m 700 "$no_compositor"
  # An X server of the story's own, on a free display number.
  own_x 1280x1024
  wayland_shown() {  # the compositor's screenshot holds a large area of the view's clear colour
    rm -f wayland-screenshot-*.png
    weston-screenshooter >/dev/null 2>&1 || return 1
    shot=$(ls wayland-screenshot-*.png 2>/dev/null | head -1); [ -n "$shot" ] || return 1
    [ "$(convert "$shot" -fuzz 2% -fill black +opaque 'rgb(26,26,153)' -fill white -opaque 'rgb(26,26,153)' \
         -format '%[fx:round(mean*w*h)]' info:)" -gt 100000 ]
  }
  wayland_gone() { ! wayland_shown; }
  x_gone() { ! x_shown; }
  x_shown() { [ -n "$(DISPLAY=$x_display xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null)" ]; }
  said_it() { [ -s err.txt ]; }
  # PLATFORM RUNTIME OUTCOME [REASON]: RUNTIME is the XDG_RUNTIME_DIR (empty: unset); OUTCOME is
  # "x" or "wayland" (the window shows there), "exit" (status 1 and one line matching REASON) or
  # "unseen" (one line matching REASON while it runs). A frame buffer or DRM device on the machine
  # may let a platform show its window after all: then that row's reason is not asked for.
  row() {
    local platform=$1 dir=$2 outcome=$3 reason=${4:-} name="$1 without XDG_RUNTIME_DIR"
    [ -n "$dir" ] && name="$1 with XDG_RUNTIME_DIR"
    local env=(env -u XDG_RUNTIME_DIR "QT_QPA_PLATFORM=$platform")
    [ -n "$dir" ] && env+=("XDG_RUNTIME_DIR=$dir")
    [ "$outcome" = x ] && env+=("DISPLAY=$x_display")
    rm -f err.txt
    case $outcome in
    exit)
      timeout 60 "${env[@]}" "$velkor" 2> err.txt; status=$?
      [ "$status" -eq 1 ] || fail "$name: exit status $status, expected 1"
      one_line err.txt "^velkor: cannot open a window: $reason" || fail "$name: not one line naming why"
      ;;
    unseen|x|wayland)
      "${env[@]}" "$velkor" 2> err.txt & local pid=$!
      case $outcome in
      unseen) until_ok said_it || fail "$name: nothing said" ;;
      x) until_ok x_shown || fail "$name: no window on X" ;;
      wayland) until_ok wayland_shown || fail "$name: no painted view in the compositor's screenshot" ;;
      esac
      kill -0 "$pid" 2>/dev/null || fail "$name: the program ended"
      kill -TERM "$pid"; wait "$pid"; status=$?
      # Qt's console handler of the frame-buffer platforms ends the program with status 1.
      local ended=143; [ "$platform" = vkkhrdisplay ] && ended=1
      [ "$status" -eq $ended ] || fail "$name: exit status $status after SIGTERM, expected $ended"
      [ "$outcome" = wayland ] && { until_ok wayland_gone || fail "$name: the view stayed in the compositor's screenshot"; }
      [ "$outcome" = x ] && { until_ok x_gone || fail "$name: the window stayed on X"; }
      if [ "$outcome" = unseen ]; then
        one_line err.txt "^velkor: nothing will be seen.*$reason" || fail "$name: not one line saying nothing will be seen"
      fi
      ;;
    esac
    echo "$name: $outcome${reason:+ ($(head -1 err.txt))}"
  }
  no_drm=1; ls /dev/dri/card* >/dev/null 2>&1 && no_drm=
  no_fb=1; [ -e /dev/fb0 ] && no_fb=
  for dir in "$runtime" ""; do
    row xcb "$dir" x
    for platform in wayland wayland-egl; do
      if [ -n "$dir" ]; then row $platform "$dir" wayland; else row $platform "" exit "XDG_RUNTIME_DIR is not set"; fi
    done
    for platform in offscreen minimal vnc:port=0 vkkhrdisplay; do row "$platform" "$dir" unseen "${platform%%:*} platform"; done
    row eglfs "$dir" exit "${no_drm:+Could not find DRM device}"
    row minimalegl "$dir" exit "${no_drm:+Could not initialize egl display}"
    row linuxfb "$dir" exit "${no_fb:+Qt.s linuxfb platform has no screen: Unable to figure out framebuffer device}"
    row linuxfb:fb=/dev/null "$dir" exit "Qt's linuxfb platform has no screen: Error reading fixed information"
  done
  # The user's choice of Wayland with no compositor there is one line saying so.
  row wayland "$no_compositor" exit "cannot connect to the Wayland display $no_compositor/$WAYLAND_DISPLAY"
  ;;
*) fail "unknown story" ;;
esac
[ -n "${VELKOR_E2E_KEEP:-}" ] && echo "pictures in $work" || rm -rf "$work"
