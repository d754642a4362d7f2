#!/usr/bin/env bash
# The viewer's start on each window system, one story per run: window_system.sh STORY VELKOR ATLAS
#   wayland-native       under a headless Wayland compositor (weston) and no X: the window opens
#                        natively and its view paints the engine (checked in a screenshot)
#   wayland-unreachable  WAYLAND_DISPLAY names no compositor, X is there (DISPLAY, xvfb-run): the
#                        window opens on X after exactly one line saying why
#   no-display           neither display: status 1 and exactly one line
#   dead-x               DISPLAY names no X server: status 1 and exactly one line, no abort
# Needs weston (with its headless backend and weston-screenshooter) and ImageMagick; the second
# story also xdotool. Screenshots stay in the scratch folder on failure, and always when
# VELKOR_E2E_KEEP is set (to look at them).
set -uo pipefail
story=$1 velkor=$2 atlas=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-ws-$story.XXXXXX")
cd "$work" || exit 1
cp "$atlas" image.dat || exit 1
pids=()
cleanup() { for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done; }  # the viewer before weston
trap cleanup EXIT
fail() { echo "FAIL [$story]: $*  (files in $work)"; [ -f err.txt ] && sed 's/^/  stderr: /' err.txt; exit 1; }
until_ok() {  # CHECK...: runs the check until it succeeds, for 30 s at most
  local end=$((SECONDS + 30))
  while [ $SECONDS -lt $end ]; do "$@" && return 0; sleep 0.2; done; return 1
}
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
*) fail "unknown story" ;;
esac
[ -n "${VELKOR_E2E_KEEP:-}" ] && echo "pictures in $work" || rm -rf "$work"
