#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, on a working corpus
# in the build folder seeded from fuzz/corpus/NAME. Inputs that break a rule
# are kept in BUILD/fuzz-artifacts/.
#   fuzz/run.sh BUILD SECONDS
set -euo pipefail
build=${1:?build folder}
seconds=${2:-60}
src=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/fuzz-artifacts"
status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  work="$build/fuzz/corpus/$name"
  mkdir -p "$work"
  args=(-max_total_time="$seconds" -timeout=20 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$name-")
  [ -f "$src/$name.dict" ] && args+=(-dict="$src/$name.dict")
  echo "== $name: $seconds s"
  if QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$src/../tests/lsan.supp:print_suppressions=0" "$target" "${args[@]}" "$work" "$src/corpus/$name" 2>"$build/fuzz/$name.log"; then
    grep -aE '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$build/fuzz/$name.log" | tr '\n' ' '
    echo
    grep -aE '^#[0-9]+ +DONE' "$build/fuzz/$name.log" || true
  else
    status=1
    echo "$name FAILED, see $build/fuzz/$name.log"
    tail -n 40 "$build/fuzz/$name.log"
  fi
done
exit $status
