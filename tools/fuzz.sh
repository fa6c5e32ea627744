#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]: builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) in
# build-fuzz, apart from the normal build, and runs each for SECONDS (default 60). Fails on any crash,
# hang, leak, out-of-memory or sanitizer report; what was found is kept in build-fuzz/findings/NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-60}
BUILD=${MORVU_FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVU_FUZZ=ON >/dev/null
fi
mapfile -t names < "$BUILD/fuzz_targets.txt"
if ! cmake --build "$BUILD" -j"$(nproc)" --target "${names[@]/#/fuzz_}" >"$BUILD/build.log" 2>&1; then
  cat "$BUILD/build.log" >&2
  exit 1
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$BUILD/logs"
failed=()
for name in "${names[@]}"; do
  work="$BUILD/corpus/$name" findings="$BUILD/findings/$name/" log="$BUILD/logs/$name.log"
  mkdir -p "$work" "$findings" "fuzz/corpus/$name"
  # The first folder gathers what the run finds; the seeds in the repository are only read.
  if "$BUILD/fuzz/fuzz_$name" -max_total_time="$budget" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    printf 'fuzz %-8s %10s runs  %7s a second  ok\n' "$name" "${runs:-?}" "${rate:-?}"
  else
    printf 'fuzz %-8s FOUND A FAULT (log %s, input in %s):\n' "$name" "$log" "$findings"
    grep -E 'ERROR|runtime error|SUMMARY|^ *#[0-9]+ ' "$log" | head -30 || tail -30 "$log"
    failed+=("$name")
  fi
done
if ((${#failed[@]})); then
  echo "fuzz: faults found by ${failed[*]}" >&2
  exit 1
fi
