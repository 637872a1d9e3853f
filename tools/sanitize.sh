#!/usr/bin/env bash
# Builds the tests once more with AddressSanitizer and UndefinedBehaviorSanitizer (gcc) into
# build-asan/ and runs the whole suite there. Benchmarks are not built. Leak checks are off:
# Qt keeps some objects alive to the end of the process on purpose.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/setup.sh"
qv_install_missing

build="$root/build-asan"
# The sanitizers' instrumentation leads gcc to warn of values maybe used uninitialized inside the
# standard library (std::function in std::regex): the warning is left to the ordinary build.
# Line tables (-g1) are all a sanitizer's report needs for its file and line: the Debug build
# type's own flags (-g, full debug information, which would come after these and win) are emptied.
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
flags="$flags -Wno-maybe-uninitialized"
start=$(date +%s)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQV_BUILD_BENCH=OFF -DQV_BUILD_TESTS=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${QV_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_DEBUG= \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
built=$(date +%s)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
done_at=$(date +%s)
echo "Sanitizer build: $((built - start)) s, tests: $((done_at - built)) s"
