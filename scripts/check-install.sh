#!/usr/bin/env bash
# Installs the plain build into a temporary prefix and checks the installed
# headers: none of the internal ones (cmake/internal-headers.txt) nor of the
# engine (service/sqlite/) is there, and each one compiles on its own against
# the installed tree. Then builds a small consumer against it twice: through
# find_package(QEM_Common) and through pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cmake --install build --prefix "$prefix" >/dev/null
db="$prefix/share/QEM_Common/HBRConfig.hbr"
include="$prefix/include/QEM_Common"

internal=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^[[:space:]]*$/d' cmake/internal-headers.txt)
installed_internal=()
for header in $internal service/sqlite/*.h; do
  if [ -e "$include/$(basename "$header")" ]; then installed_internal+=("$header"); fi
done
if [ ${#installed_internal[@]} -gt 0 ]; then
  echo "install check: internal headers installed: ${installed_internal[*]}" >&2
  exit 1
fi

# Each header alone in a translation unit, from a folder of its own, so that
# only the installed tree can answer its includes.
mkdir "$work/tu"
headers=("$include"/*.h)
for header in "${headers[@]}"; do
  echo "#include \"$(basename "$header")\"" >"$work/tu/$(basename "$header" .h).cpp"
done
if ! (cd "$work/tu" && printf '%s\0' *.cpp |
      xargs -0 -P "${JOBS:-$(nproc)}" -I{} sh -c 'g++ -std=c++17 -fsyntax-only -I"$1" "$2" 2>"$2.err" || { cat "$2.err"; exit 1; }' \
        sh "$include" {}) >&2; then
  echo "install check: installed headers that do not compile on their own (above)" >&2
  exit 1
fi
echo "install check: ${#headers[@]} installed headers, none internal, each compiles on its own"

cmake -S tests/install -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
(cd "$work" && "$work/cmake/consumer" "$db")

# The consumer picks its own language standard; the .pc file gives none.
PKG_CONFIG_PATH="$prefix/lib/pkgconfig" g++ -std=c++17 tests/install/consumer.cpp -o "$work/consumer-pc" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs QEM_Common)
(cd "$work" && "$work/consumer-pc" "$db")
echo "install check: find_package and pkg-config consumers ran"
