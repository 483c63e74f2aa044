#!/bin/sh
# Runs the whole test suite: the core's unit tests natively, under AddressSanitizer +
# UndefinedBehaviorSanitizer and under ThreadSanitizer, a bounded fuzz run of the settings
# reader, then the Windows build with its unit, Win32 and end-to-end tests under Wine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/packages.sh"
# shellcheck disable=SC2086
ensure_packages $build_packages $wine_packages clang

cd "$root"
for preset in native native-asan native-tsan; do
    echo "== $preset =="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

if [ -x tools/run-fuzz ]; then
    echo "== fuzz =="
    tools/run-fuzz
fi

echo "== mingw (Wine) =="
cmake --preset mingw >/dev/null
cmake --build --preset mingw
ctest --preset mingw
echo "All tests passed."
