#!/usr/bin/env bash
# The built-in design drawn as a design is the built-in engine, byte for byte: every state of the
# golden list, with the overlay and the stroke display as the list gives them, drawn by velkor-render
# with --design 27.4,4,15 and without, into PNG files that must be the same bytes.
#   builtin_design_pictures.sh VELKOR_RENDER GOLDEN_STATES
set -uo pipefail
render=$1 states=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-builtin-design.XXXXXX") || exit 1  # mktemp says why
status=0
while read -r name options; do
  case "$name" in ''|'#'*) continue ;; esac
  case " $options " in *" --design "*) continue ;; esac  # a state of a design of its own
  # shellcheck disable=SC2086  # the list's options are words
  "$render" $options --out "$work/$name.png" 2>"$work/err" || { echo "FAIL [$name]: $(cat "$work/err")"; status=1; continue; }
  # shellcheck disable=SC2086
  "$render" --design 27.4,4,15 $options --out "$work/$name-design.png" 2>"$work/err" ||
    { echo "FAIL [$name as a design]: $(cat "$work/err")"; status=1; continue; }
  cmp -s "$work/$name.png" "$work/$name-design.png" || { echo "FAIL [$name]: --design 27.4,4,15 draws another picture"; status=1; }
done <"$states"
[ "$status" -eq 0 ] && rm -rf "$work"
exit "$status"
