#!/usr/bin/env bash
# The fuzz targets, built apart with clang and libFuzzer into BUILD, each run once over its seed
# corpus: a change that breaks their build or their checks fails here, not at the next fuzz run.
#   seeds_once.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
cmake -S "$src/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build"
for target in atlas options; do
  # -runs=0: the seeds are read and each run once, then it stops.
  "$build/${target}_fuzz" -runs=0 "$src/tests/fuzz/corpus/$target"
done
