#!/bin/sh
# Runs the whole test suite: the core's unit tests natively, under AddressSanitizer +
# UndefinedBehaviorSanitizer and under ThreadSanitizer, a bounded fuzz run of the settings
# reader, then the Windows build with its unit, Win32 and end-to-end tests under Wine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/packages.sh"
# shellcheck disable=SC2086
ensure_packages $build_packages $wine_packages $dist_packages clang

cd "$root"
for preset in native native-asan native-tsan; do
    echo "== $preset =="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

echo "== fuzz =="
if ! printf 'int LLVMFuzzerTestOneInput(const char* d, unsigned long n) { return 0; }' |
        clang -x c - -fsanitize=fuzzer -o /tmp/hushwell-fuzz-probe 2>/dev/null; then
    # libFuzzer's runtime comes in a package of its own on some releases.
    ensure_packages libclang-rt-dev
fi
tools/run-fuzz 60

echo "== mingw (Wine) =="
cmake --preset mingw >/dev/null
cmake --build --preset mingw
ctest --preset mingw
echo "All tests passed."
