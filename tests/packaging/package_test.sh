#!/usr/bin/env bash
# The Debian package end to end: package_test.sh BUILD_DIR VELKOR_RENDER [--sanitized]
# Builds the .deb once (cpack), has lintian check it (no error, no warning, no hardening tag) and
# hardening-check its programs, unpacks it into a scratch root (dpkg-deb -x) and checks what it
# carries: the desktop entry and the AppStream metainfo pass their validators (the metainfo with
# its screenshot and home page, pedantically), the icon is there at every size and as SVG, the
# manual pages in English and Japanese render without a warning and without a broken option or
# file name, with one date in every footer, velkor-render's lists every option its --help has,
# each Japanese page every option of its English one, and a Japanese locale's man shows them. Then
# it runs the unpacked programs with the installed image.dat: velkor-render, in a folder without
# one, draws the same picture as the build tree's, and velkor, started in the desktop entry's Path
# inside that root, opens its window on the display (DISPLAY, xvfb-run), paints, and quits on Esc.
# --sanitized: for the sanitizer build, whose programs carry the sanitizer runtime and a library
# path that no real package has, and are built without the hardening flags: no lintian, no
# hardening-check.
set -uo pipefail
build=$1 reference_render=$2 lint=1
[ "${3:-}" = --sanitized ] && lint=
programs=(velkor velkor-render make-atlas)
work=$(mktemp -d "${TMPDIR:-/tmp}/velkor-package.XXXXXX") || exit 1  # mktemp says why
pid=
fail() { echo "FAIL [package]: $*  (files in $work)"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "needs an X display (xvfb-run)"

# The package, built once.
(cd "$build" && cpack -G DEB -B "$work/cpack" > "$work/cpack.log" 2>&1) || fail "cpack failed (cpack.log)"
deb=$(ls "$work"/cpack/velkor_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack wrote no .deb"
if [ -n "$lint" ]; then
  # lintian leaves a temporary file of its own behind on every run: it gets a folder of the test's.
  mkdir -p "$work/lintian-tmp"
  TMPDIR=$work/lintian-tmp lintian --display-info --fail-on error,warning "$deb" > "$work/lintian.txt" 2>&1 || fail "lintian: $(grep -E '^[EW]:' "$work/lintian.txt" | head -5 | tr '\n' ' ')"
  grep -E '^[EW]:' "$work/lintian.txt" && fail "lintian reported an error or a warning"
  grep -E 'hardening-' "$work/lintian.txt" && fail "lintian found a program built without a hardening flag"
fi
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
# Debian's hardening; the control-flow note is left out, since Debian 12's own start files lack it.
if [ -n "$lint" ]; then
  for program in "${programs[@]}"; do
    hardening-check --nocfprotection "$root/usr/bin/$program" > "$work/hardening-$program.txt" 2>&1 ||
      fail "hardening-check $program: $(grep -E ': no' "$work/hardening-$program.txt" | grep -v ignored | tr -s ' ' | tr '\n' ' ')"
  done
fi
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
appstreamcli validate --no-net --strict --pedantic "$metainfo" > "$work/appstream.txt" 2>&1 || fail "appstreamcli validate: $(head -5 "$work/appstream.txt" | tr '\n' ' ')"
grep -E '^[EWIP]:' "$work/appstream.txt" && fail "appstreamcli validate --pedantic has something to say"
grep -q '<screenshot type="default">' "$metainfo" && grep -q '<url type="homepage">https://' "$metainfo" ||
  fail "the metainfo has no default screenshot or no home page"
# The application icon in the hicolor theme at every size launchers ask for, and as SVG: each PNG
# square at its folder's size, the SVG one that ImageMagick draws.
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}x$size icon ($png)"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/$icon.svg
convert "$svg" -resize 64x64 "$work/icon-svg.png" 2>/dev/null && [ "$(identify -format '%wx%h' "$work/icon-svg.png")" = 64x64 ] ||
  fail "no scalable icon that draws ($svg)"
appstreamcli validate-tree --no-net "$root" > "$work/appstream-tree.txt" 2>&1 || fail "appstreamcli validate-tree: $(head -5 "$work/appstream-tree.txt" | tr '\n' ' ')"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The licence and the changelog where a Debian package has them.
grep -q '^License: Expat' "$root/usr/share/doc/velkor/copyright" || fail "the copyright file names no Expat licence"
zcat "$root/usr/share/doc/velkor/changelog.gz" | head -1 | grep -q "^velkor ($version)" || fail "the changelog does not start with $version"

# The manual pages: each renders without a warning as man shows it by default, and every option
# and file name of a wide rendering stays whole at 80 columns (no word is hyphenated); every page's
# footer gives one date in one form; the viewer's has the key table, the renderer's every option of
# its --help, and each Japanese page, left-aligned, every option its English page names.
dates=
for page in "${programs[@]}"; do
  for lang in "" ja; do
    file=$root/usr/share/man/${lang:+$lang/}man1/$page.1.gz text=$work/$page${lang:+.$lang}.txt
    [ -f "$file" ] || fail "no manual page for $page in ${lang:-English}"
    MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$file" > "$text" 2> "$text.warnings" || fail "man cannot show $file"
    [ -s "$text.warnings" ] && fail "$file: $(head -2 "$text.warnings")"
    MANWIDTH=250 LC_ALL=C.UTF-8 man -l "$file" > "$text.wide" 2>/dev/null || fail "man cannot show $file 250 wide"
    grep -oE -- '--[a-z][a-z0-9-]*[a-z0-9]|[A-Za-z0-9_./-]+\.(png|webp|dat|json|csv)' "$text.wide" | sort -u > "$text.words"
    while read -r word; do
      grep -qF -- "$word" "$text" || fail "$page${lang:+ ($lang)}: '$word' is broken across lines at 80 columns"
    done < "$text.words"
    dates+="$(zcat "$file" | sed -n 's/^\.TH [^ ]* "*[0-9]*"* "\([^"]*\)".*/\1/p')"$'\n'
  done
  zcat "$root/usr/share/man/ja/man1/$page.1.gz" | grep -qx '\.ad l' || fail "$page's Japanese page is not left-aligned (.ad l)"
  grep -oE -- '--[a-z][a-z-]*' "$work/$page.txt" | sort -u > "$work/$page.options"
  while read -r option; do
    grep -qF -- "$option" "$work/$page.ja.txt" || fail "$page's Japanese page lacks $option"
  done < "$work/$page.options"
done
[ "$(grep -c . <<<"$dates")" -eq $((2 * ${#programs[@]})) ] && [ "$(sort -u <<<"$dates" | grep -c .)" -eq 1 ] &&
  grep -qE '^[0-9]{4}-[0-9]{2}-[0-9]{2}$' <<<"$dates" || fail "the pages' footers do not give one date in one form: $(tr '\n' ' ' <<<"$dates")"
# What a Japanese user types: man finds the Japanese pages by the locale, or by -L ja. The locale
# is made here, in the scratch folder, so no installed locale is needed.
mkdir -p "$work/locales"
localedef -i ja_JP -f UTF-8 "$work/locales/ja_JP.UTF-8" > "$work/localedef.txt" 2>&1 ||
  fail "localedef ja_JP.UTF-8: $(head -1 "$work/localedef.txt")"
for page in "${programs[@]}"; do
  title=$(zcat "$root/usr/share/man/ja/man1/$page.1.gz" | sed -n '/^\.SH 名前/{n;p;q}' | sed 's/\\-/-/g')
  [ -n "$title" ] || fail "$page's Japanese page has no 名前 section"
  for how in "env LOCPATH=$work/locales LANG=ja_JP.UTF-8 man" "env LC_ALL=C.UTF-8 man -L ja"; do
    MANPATH=$root/usr/share/man MANWIDTH=200 $how "$page" 2>&1 | grep -qF -- "$title" ||
      fail "'$how $page' does not show the Japanese page"
  done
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
