#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (a build of their own in
# build-fuzz, everything under AddressSanitizer and UndefinedBehaviorSanitizer),
# replays each target's committed corpus, then fuzzes every target for a
# bounded time, all three at once. FUZZ_SECONDS sets the time (default 30 s).
# A crash leaves its input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${FUZZ_SECONDS:-30}
jobs=${JOBS:-$(nproc)}
targets=(query_translation map_data open_database)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQEM_BUILD_FUZZ=ON -DQEM_BUILD_TESTS=OFF -DQEM_WERROR=ON
cmake --build build-fuzz -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp  # the targets' scratch folders go with the rest
mkdir -p "$TMPDIR" build-fuzz/artifacts

failed=0
for t in "${targets[@]}"; do
  seeds=("$root/fuzz/corpus/$t"/*)
  if ! "$root/build-fuzz/bin/fuzz_$t" "${seeds[@]}" >"$work/replay-$t.log" 2>&1; then
    echo "fuzz $t: replaying the corpus FAILED"
    tail -n 40 "$work/replay-$t.log"
    failed=1
  else
    echo "fuzz $t: replayed ${#seeds[@]} seeds"
  fi
done
[ "$failed" -eq 0 ] || exit 1

pids=()
failures=0
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  cp "$root/fuzz/corpus/$t"/* "$work/$t/corpus/"
  (cd "$work/$t" && exec "$root/build-fuzz/bin/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
     -artifact_prefix="$work/$t/artifacts/" "$work/$t/corpus" >"$work/$t/log" 2>&1) &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log")
  if [ "$status" -ne 0 ]; then
    echo "fuzz $t: FAILED (status $status) after ${runs:-?} executions"
    tail -n 60 "$work/$t/log"
    cp -r "$work/$t/artifacts/." build-fuzz/artifacts/ 2>/dev/null || true
    failures=$((failures + 1))
  else
    echo "fuzz $t: ${runs:-?} executions in ${seconds} s, no failure"
  fi
done
echo "fuzz: $((${#targets[@]} - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
