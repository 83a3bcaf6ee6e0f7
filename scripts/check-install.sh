#!/usr/bin/env bash
# Installs the plain build into a temporary prefix and builds a small consumer
# against it twice: through find_package(QEM_Common) and through pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cmake --install build --prefix "$prefix" >/dev/null
db="$prefix/share/QEM_Common/HBRConfig.hbr"

cmake -S tests/install -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
(cd "$work" && "$work/cmake/consumer" "$db")

# The consumer picks its own language standard; the .pc file gives none.
PKG_CONFIG_PATH="$prefix/lib/pkgconfig" g++ -std=c++17 tests/install/consumer.cpp -o "$work/consumer-pc" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs QEM_Common)
(cd "$work" && "$work/consumer-pc" "$db")
echo "install check: find_package and pkg-config consumers ran"
