#!/usr/bin/env bash
# Builds the benchmarks in their own folder (build-bench) and runs them: every
# workload through the library and through raw SQLite, then the ratios, the
# scaling of the finders and the memory of FindAll. Takes a few minutes and
# about 1 GB of temporary disk. Extra arguments go to the benchmark program
# (e.g. --benchmark_filter=FindByID). Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEM_BUILD_BENCH=ON -DQEM_BUILD_TESTS=OFF
cmake --build build-bench -j "$jobs"
./build-bench/bin/qem_bench --benchmark_color=false "$@"
