#!/usr/bin/env bash
# The main job: builds the library and runs the example host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -x build/bin/qem_example_host ]; then
  exec build/bin/qem_example_host "$@"
else
  exec build/bin/hbr_service_smoke "$@"
fi
