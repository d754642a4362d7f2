#!/usr/bin/env bash
# The Japanese README against the English one: readme_translation_test.sh README.md README.ja.md
# Names are not translated, so both must carry the same commands (the lines of their code blocks,
# comments aside), the same code spans and options in the text, the same pictures in the same
# order, and a key table that names the same keys and mouse actions row by row (velkor(1) in each
# language is made from its README's).
set -uo pipefail
en=$1 ja=$2
status=0
fail() { echo "FAIL [readme]: $*"; status=1; }

code_lines() {  # the fenced code, without trailing comments
  awk '/^```/ { block = !block; next } block { sub(/[ \t]+#.*$/, ""); sub(/[ \t]+$/, ""); print }' "$1"
}
code_spans() {  # `spans` of the text outside code blocks
  awk '/^```/ { block = !block; next } !block' "$1" | grep -oE '`[^`]+`' | sort -u
}
options() { grep -oE -- '--[a-z][a-z0-9-]*' "$1" | sort -u; }
pictures() { grep -oE '!\[[^]]*\]\([^)]+\)' "$1" | sed -E 's/.*\(([^)]+)\)$/\1/'; }
key_column() {  # $1 file, $2 the header's first cell: the keys of each row, mouse actions in English
  awk -v header="$2" -F'|' '
    !rows && $2 ~ "^ *" header " *$" { rows = 1; getline; next }
    rows && !/^\|/ { exit }
    rows { print $2 }' "$1" |
  sed -e 's/左ドラッグ/left drag/g' -e 's/右ドラッグ/right drag/g' -e 's/マウスホイール/mouse wheel/g' |
  while IFS= read -r cell; do
    grep -oE '[A-Z][A-Za-z]*|[0-9]+|left drag|right drag|mouse wheel' <<< "$cell" | tr '\n' ' '; echo
  done
}

compare() {  # what, English, Japanese
  local d
  d=$(diff <(printf '%s\n' "$2") <(printf '%s\n' "$3")) ||
    fail "$1 differ (< $en, > $ja): $(echo "$d" | grep '^[<>]' | head -4 | tr '\n' ' ')"
}
compare "the code blocks' commands" "$(code_lines "$en")" "$(code_lines "$ja")"
compare "the code spans" "$(code_spans "$en")" "$(code_spans "$ja")"
compare "the options" "$(options "$en")" "$(options "$ja")"
compare "the pictures" "$(pictures "$en")" "$(pictures "$ja")"
keys_en=$(key_column "$en" "key or mouse")
keys_ja=$(key_column "$ja" "キーまたはマウス")
[ -n "$keys_en" ] || fail "$en has no key table"
[ -n "$keys_ja" ] || fail "$ja has no key table"
compare "the key tables' keys" "$keys_en" "$keys_ja"

grep -m1 -q '(README.ja.md)' <(head -5 "$en") || fail "$en does not link to README.ja.md in its first lines"
grep -m1 -q '(README.md)' <(head -5 "$ja") || fail "$ja does not link back to README.md in its first lines"
exit $status
