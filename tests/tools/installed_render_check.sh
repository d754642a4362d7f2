#!/usr/bin/env bash
# The installed velkor-render finds its atlas from any folder:
#   installed_render_check.sh BUILD_DIR PREFIX BINDIR DATA_SUBDIR SCRATCH
# The build tree is installed twice, as a user installs it (cmake --install --prefix, into a scratch
# prefix) and as a package build stages it (DESTDIR, under the configured PREFIX). In each tree the
# installed program, run in a folder without image.dat and without --atlas, draws the picture the
# built program draws from the built atlas; in a folder with an image.dat of its own it draws from
# that one; and with the installed atlas gone it fails with one line that names --atlas (the report,
# which needs no atlas, still runs).
set -uo pipefail
build=$1 prefix=$2 bindir=$3 datadir=$4 work=$5
fail() { echo "FAIL [installed velkor-render]: $*  (files in $work)"; exit 1; }
rm -rf "$work" && mkdir -p "$work/empty" "$work/own" || fail "cannot make $work"
view=(--strokes --rotor 30 --width 160 --height 120)

# The pictures to expect: the built atlas's, and a white one's (an empty image.dat is all white),
# which must differ for the choice of atlas to show.
"$build/bin/velkor-render" --atlas "$build/bin/image.dat" "${view[@]}" --out "$work/built.png" ||
  fail "the built velkor-render failed"
: > "$work/own/image.dat"
"$build/bin/velkor-render" --atlas "$work/own/image.dat" "${view[@]}" --out "$work/white.png" ||
  fail "the built velkor-render failed with a white atlas"
cmp -s "$work/built.png" "$work/white.png" && fail "the atlas makes no difference to the picture"

check() {  # check NAME ROOT: ROOT holds $bindir and $datadir
  local name=$1 root=$2 program=$2/$bindir/velkor-render
  [ -x "$program" ] || fail "$name: no $program"
  (cd "$work/empty" && "$program" "${view[@]}" --out "$work/$name.png" 2> "$work/$name.err") ||
    fail "$name: it failed in a folder without image.dat: $(head -1 "$work/$name.err")"
  [ -s "$work/$name.err" ] && fail "$name: it wrote to stderr: $(head -1 "$work/$name.err")"
  cmp -s "$work/$name.png" "$work/built.png" || fail "$name: not the picture of the installed atlas"
  (cd "$work/own" && "$program" "${view[@]}" --out "$work/$name-own.png") || fail "$name: it failed with its own image.dat"
  cmp -s "$work/$name-own.png" "$work/white.png" || fail "$name: the working directory's image.dat was not used"
  rm "$root/$datadir/image.dat" || fail "$name: no installed $datadir/image.dat"
  (cd "$work/empty" && "$program" "${view[@]}" --out "$work/$name-none.png" 2> "$work/$name-none.err")
  local status=$?
  [ "$status" -eq 1 ] || fail "$name: exit $status without any atlas"
  [ "$(wc -l < "$work/$name-none.err")" -eq 1 ] || fail "$name: not one line without any atlas: $(cat "$work/$name-none.err")"
  grep -q -- '--atlas' "$work/$name-none.err" || fail "$name: the line does not name --atlas: $(cat "$work/$name-none.err")"
  [ -e "$work/$name-none.png" ] && fail "$name: a picture without any atlas"
  (cd "$work/empty" && "$program" --report > /dev/null) || fail "$name: the report, which reads no atlas, failed without one"
  return 0
}

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" 2>&1 || fail "cmake --install --prefix failed"
check prefix "$work/prefix"
DESTDIR="$work/stage" cmake --install "$build" > "$work/stage.log" 2>&1 || fail "the DESTDIR install failed"
check staged "$work/stage$prefix"
rm -rf "$work"
