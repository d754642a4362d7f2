#!/usr/bin/env bash
# The real program on a display, given a hard time: window_abuse.sh STORY VELKOR REFERENCE
# Stories: odd-atlas-files, sizes, key-flood, no-gl, platforms. Needs DISPLAY (xvfb-run), xdotool and
# ImageMagick. A missing image.dat has its own story in tests/app/e2e (window_story_missing-atlas).
# Screenshots are kept in the story's scratch folder on failure.
set -uo pipefail
story=$1 velkor=$2 reference=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-abuse-$story.XXXXXX") || exit 1  # mktemp says why; never work in the folder we were started in
cd "$work" || exit 1
pid=
fail() { echo "FAIL [$story]: $*  (pictures in $work)"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }

wait_window() {  # NAME: the id of the visible window, or nothing after 30 s (a start on a busy machine)
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
shot() { import -window root "$1"; }
differ() { compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended during: $1"; }
atlas() { head -c "$1" /dev/zero | tr '\0' '\100' > image.dat; }
whole=$(stat -c %s "$(dirname "$velkor")/image.dat")  # a full-size atlas: the default one's length

start() {  # starts velkor (with any environment given) and waits for its main window
  env "$@" "$velkor" 2>stderr.txt & pid=$!
  win=$(wait_window Velkor); [ -n "$win" ] || fail "no window captioned Velkor"
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT
  sleep 0.5
}
# Speeds the rotor up and sees it turn between two screenshots: the picture is alive.
expect_turning() {
  xdotool windowfocus --sync "$win" key --delay 30 Up Up Up Up Up Up Up Up Up Up
  sleep 0.5; shot a.png; sleep 0.4; shot b.png
  [ "$(differ a.png b.png "300x300+$((X + 250))+$((Y + 120))")" -gt 500 ] || fail "$1: the rotor does not turn"
}
quit() {  # Esc closes the window; the program must end by itself with status 0
  xdotool windowfocus --sync "$win" key Escape
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$1: still running 10 s after Esc"
  wait "$pid"; status=$?; pid=
  [ "$status" -eq 0 ] || fail "$1: exit status $status, expected 0"
}

case "$story" in
odd-atlas-files)
  # Any regular file is read as far as it goes (bytes it lacks read as white); a link to nothing,
  # a folder or a FIFO cannot be opened as an atlas, so each is the missing-file case: the message
  # box, then status 1. The FIFO has no writer: the program must not wait for one.
  for kind in empty header-only one-byte-short ten-times-too-long; do
    rm -rf image.dat
    case "$kind" in
      empty) : > image.dat ;;
      header-only) atlas 56 ;;
      one-byte-short) atlas $((whole - 1)) ;;
      ten-times-too-long) atlas $((whole * 10)) ;;
    esac
    start
    [ "$WIDTH" -eq 700 ] && [ "$HEIGHT" -eq 600 ] || fail "$kind: window is ${WIDTH}x$HEIGHT"
    expect_turning "$kind"
    quit "$kind"
  done
  for kind in dangling-link directory fifo; do
    rm -rf image.dat
    case "$kind" in
      dangling-link) ln -s nowhere.dat image.dat ;;
      directory) mkdir image.dat ;;
      fifo) mkfifo image.dat ;;
    esac
    "$velkor" & pid=$!
    box=$(wait_window velkor2); [ -n "$box" ] || fail "$kind: no message box captioned velkor2"
    [ -z "$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null)" ] || fail "$kind: the main window appeared"
    xdotool windowfocus --sync "$box" key Return
    wait "$pid"; status=$?; pid=
    [ "$status" -eq 1 ] || fail "$kind: exit status $status, expected 1"
  done
  rm -rf image.dat
  ;;
sizes)
  # 0 x 0 and 700 x 0 do not reach the program through X (a zero size is refused by the server);
  # the view's handling of them is tested headless (WindowSizeGLTest).
  atlas "$whole"
  start
  for size in "1 1" "700 1" "1 600" "4000 3000" "700 600"; do
    xdotool windowsize "$win" $size
    sleep 0.7
    alive "a resize to $size"
  done
  eval "$(xdotool getwindowgeometry --shell "$win")"
  expect_turning "after the resizes"
  quit "after the resizes"
  ;;
key-flood)
  # Ten thousand presses of the up arrow, as fast as the server takes them: each one acts once,
  # so the fixed-mode speed ends at its cap, 70 (700 rpm), and the window still answers Esc.
  atlas "$whole"
  start
  xdotool windowfocus --sync "$win" key --delay 0 --repeat 10000 --repeat-delay 0 Up
  sleep 1
  alive "the key flood"
  shot s.png
  read -r w h x y _ < <(QT_QPA_PLATFORM=offscreen "$reference" 70 "$HEIGHT" ref.png) || fail "no reference"
  convert s.png -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage cell.png
  convert ref.png -crop "${w}x${h}+${x}+${y}" +repage want.png
  [ "$(differ cell.png want.png "${w}x${h}+0+0")" -eq 0 ] || fail "the text cell does not read \"  700 rpm\""
  quit "after the key flood"
  ;;
no-gl)
  # A display without any GL: the view gets no context and runs on without a picture; keys,
  # commands and Esc still work.
  atlas "$whole"
  start QT_XCB_GL_INTEGRATION=none
  sleep 1
  alive "start without GL"
  xdotool windowfocus --sync "$win" key --delay 30 Up Up m c q
  sleep 0.5
  alive "keys without GL"
  quit "without GL"
  ;;
platforms)
  # Qt platforms that cannot show a GL window in the frame, with a display set all the same: the
  # program runs on (with the plain view) or ends with status 1 and says why; it never crashes.
  atlas "$whole"
  for platform in offscreen minimal; do
    timeout 3 env QT_QPA_PLATFORM=$platform "$velkor" 2>stderr.txt; status=$?
    case $status in
      124) ;;  # still running when stopped
      1) [ "$(grep -vc '^This plugin\|^QStandardPaths' stderr.txt)" -eq 1 ] ||
           fail "$platform: exit status 1 without one line saying why" ;;
      *) fail "$platform: exit status $status ($(tail -1 stderr.txt))" ;;
    esac
  done
  ;;
*) fail "unknown story" ;;
esac
[ -n "$pid" ] && { kill "$pid"; wait "$pid" 2>/dev/null; }
rm -rf "$work"
exit 0
