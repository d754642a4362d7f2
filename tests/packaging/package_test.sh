#!/usr/bin/env bash
# The Debian package end to end: package_test.sh BUILD_DIR VELKOR_RENDER [--no-lintian]
# Builds the .deb once (cpack), has lintian check it (no error, no warning), unpacks it into a
# scratch root (dpkg-deb -x) and checks what it carries: the desktop entry and the AppStream
# metainfo pass their validators, the manual pages render without a warning and velkor-render's
# lists every option its --help has. Then it runs the unpacked programs with the installed
# image.dat: velkor-render, in a folder without one, draws the same picture as the build tree's, and
# velkor, started in the desktop entry's Path inside that root, opens its window on the display
# (DISPLAY, xvfb-run), paints, and quits on Esc.
# --no-lintian: for the sanitizer build, whose programs carry the sanitizer runtime and a library
# path that no real package has.
set -uo pipefail
build=$1 reference_render=$2 lint=1
[ "${3:-}" = --no-lintian ] && lint=
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-package.XXXXXX")
pid=
fail() { echo "FAIL [package]: $*  (files in $work)"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "needs an X display (xvfb-run)"

# The package, built once.
(cd "$build" && cpack -G DEB -B "$work/cpack" > "$work/cpack.log" 2>&1) || fail "cpack failed (cpack.log)"
deb=$(ls "$work"/cpack/velkor_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack wrote no .deb"
if [ -n "$lint" ]; then
  lintian --fail-on error,warning "$deb" > "$work/lintian.txt" 2>&1 || fail "lintian: $(grep -E '^[EW]:' "$work/lintian.txt" | head -5 | tr '\n' ' ')"
  grep -E '^[EW]:' "$work/lintian.txt" && fail "lintian reported an error or a warning"
fi
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "Depends lacks qt6-translations-l10n"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"

# The desktop entry and the metainfo: named after one id, valid, and linked to each other.
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry: ${entries[*]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry" > "$work/desktop.txt" 2>&1 || fail "desktop-file-validate: $(head -3 "$work/desktop.txt")"
[ -s "$work/desktop.txt" ] && fail "desktop-file-validate: $(head -3 "$work/desktop.txt")"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo named after the desktop entry ($id)"
appstreamcli validate --no-net --strict "$metainfo" > "$work/appstream.txt" 2>&1 || fail "appstreamcli validate: $(head -5 "$work/appstream.txt" | tr '\n' ' ')"
appstreamcli validate-tree --no-net "$root" > "$work/appstream-tree.txt" 2>&1 || fail "appstreamcli validate-tree: $(head -5 "$work/appstream-tree.txt" | tr '\n' ' ')"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The licence and the changelog where a Debian package has them.
grep -q '^License: Expat' "$root/usr/share/doc/velkor/copyright" || fail "the copyright file names no Expat licence"
zcat "$root/usr/share/doc/velkor/changelog.gz" | head -1 | grep -q "^velkor ($version)" || fail "the changelog does not start with $version"

# The manual pages: each renders without a warning; the viewer's has the key table, the renderer's
# every option of its --help.
for page in velkor velkor-render make-atlas; do
  file=$root/usr/share/man/man1/$page.1.gz
  [ -f "$file" ] || fail "no manual page for $page"
  MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$file" > "$work/$page.txt" 2> "$work/$page.warnings" || fail "man cannot show $page"
  [ -s "$work/$page.warnings" ] && fail "$page's page: $(head -2 "$work/$page.warnings")"
done
for key in "Up / Down" "right drag" "wheel" "Esc"; do
  grep -qF "$key" "$work/velkor.txt" || fail "velkor's page lacks the key '$key'"
done
for section in "KEYS AND MOUSE" "FILES" "EXIT STATUS"; do
  grep -q "^$section" "$work/velkor.txt" || fail "velkor's page lacks $section"
done
"$reference_render" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u > "$work/options.txt"
[ -s "$work/options.txt" ] || fail "velkor-render --help lists no options"
while read -r option; do
  grep -qF -- "$option" "$work/velkor-render.txt" || fail "velkor-render's page lacks $option"
done < "$work/options.txt"
for section in "EXIT STATUS" "EXAMPLES"; do
  grep -q "^$section" "$work/velkor-render.txt" || fail "velkor-render's page lacks $section"
done

# The programs; the viewer is run from the desktop entry's Path inside the root.
path=$(sed -n 's/^Path=//p' "$entry")
[ "$path" = /usr/share/velkor ] || fail "the desktop entry's Path is '$path'"
[ "$(sed -n 's/^Exec=//p' "$entry")" = velkor ] || fail "the desktop entry does not start velkor"
cd "$root$path" || fail "no folder $root$path"
[ -f image.dat ] || fail "no image.dat in $path"
# velkor-render finds the installed atlas from its own folder, wherever it is run.
mkdir "$work/elsewhere" || fail "cannot make $work/elsewhere"
(cd "$work/elsewhere" &&
  "$root/usr/bin/velkor-render" --strokes --rotor 30 --width 160 --height 120 --out "$work/installed.png") ||
  fail "the installed velkor-render failed outside $path"
(cd "$(dirname "$reference_render")" &&
  "$reference_render" --strokes --rotor 30 --width 160 --height 120 --out "$work/built.png") || fail "the built velkor-render failed"
cmp -s "$work/installed.png" "$work/built.png" || fail "the installed velkor-render drew another picture than the built one"

xdotool mousemove 0 0 2>/dev/null
"$root/usr/bin/velkor" 2> "$work/velkor.err" & pid=$!
win=
for _ in $(seq 150); do  # 15 s at most
  win=$(xdotool search --onlyvisible --name '^Velkor$' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the installed velkor exited: $(head -2 "$work/velkor.err")"
  sleep 0.1
done
[ -n "$win" ] || fail "the installed velkor opened no window"
eval "$(xdotool getwindowgeometry --shell "$win")"
painted() {
  import -window root "$work/window.png" 2>/dev/null &&
  [ "$(convert "$work/window.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -fuzz 2% -fill black +opaque 'rgb(26,26,153)' \
        -fill white -opaque 'rgb(26,26,153)' -format '%[fx:round(mean*w*h)]' info:)" -gt 20000 ]
}
ok=
for _ in $(seq 75); do painted && { ok=1; break; }; sleep 0.2; done
[ -n "$ok" ] || fail "the installed velkor's view is not painted (window.png)"
xdotool windowfocus --sync "$win" key Escape
wait "$pid"; status=$?; pid=
[ "$status" -eq 0 ] || fail "the installed velkor exited with $status after Esc"
rm -rf "$work"
