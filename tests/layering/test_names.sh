#!/usr/bin/env bash
# Every test's name begins with its folder under tests/ (bench. for the benchmarks' smoke runs), so
# that scripts/test -R '^FOLDER\.' runs one folder: test_names.sh CTEST BUILD_DIR TESTS_DIR
set -uo pipefail
ctest=$1 build=$2 tests=$3
folders=$(cd "$tests" && for d in */; do [ -f "$d/CMakeLists.txt" ] && echo "${d%/}"; done; echo bench)
names=$("$ctest" --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "FAIL: ctest lists no tests in $build"; exit 1; }
bad=$(while read -r name; do grep -qxF "${name%%.*}" <<<"$folders" || echo "$name"; done <<<"$names")
[ -z "$bad" ] || { echo "FAIL: not named after their folder: $(echo $bad | cut -c1-400)"; exit 1; }
