#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# the ordinary build, and the build under AddressSanitizer and
# UndefinedBehaviorSanitizer. The smoke tests in a real X server are part of it.
# Last, the fuzz targets built with libFuzzer (clang) replay their corpus.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$here/scripts/setup.sh"
cd "$here"

for preset in default asan; do
  echo "=== build and test: $preset ==="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== fuzz targets: corpus replay ==="
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
